/*
 * Puts an engine on files held in memory and lets tests step it by hand. Probes write to one
 * shared diary, and errors logged along the way are gathered to be checked when the fixture goes.
 */
#include "engine/bare_engine.h"

namespace engine::testing {

const Registered<Probe> registered{"Probe"};

void Probe::describe(Schema& schema) {
    schema.option("others", others);
    schema.option("copy", copy);
    schema.handler("note", this, &Probe::note);
}

Routine Probe::repeat(float period, std::function<void()> action) {
    for (;;) {
        co_await seconds(period);
        action();
        ++rounds;
    }
}

BareEngine::BareEngine() {
    // The sizes matter to tests: t/a is 40 by 20, which an image without a size of its own takes
    // on.
    files["art/index.tsv"] = "t/a\tart/t/s.png\t0\t0\t40\t20\t0\t0\t0\t0\t0\n"
                             "t/b\tart/t/s.png\t50\t0\t10\t10\t0\t0\t0\t0\t0\n";
    files["audio/index.tsv"] = "ding\taudio/ding.ogg\t1\n";
    // The diary is static and would otherwise carry entries over from the test before.
    Probe::diary.clear();
    Log::message().add(this, [this](LogKind kind, const std::string& text) {
        if (kind == LogKind::error || kind == LogKind::exception)
            errors.push_back(text);
    });
}

BareEngine::~BareEngine() {
    EXPECT_THAT(errors, IsEmpty());
}

void BareEngine::show(const std::string& content) {
    files["scenes/Test.xml"] = "<Scene>\n" + content + "</Scene>";
    // Replaces any engine from an earlier call, so one test may show many scenes.
    engine_.emplace(Devices{*this, *this, *this, *this}, EngineOptions{});
    Scenes::load("Test");
    frames();
}

void BareEngine::frames(int count) {
    for (int i = 0; i < count; ++i)
        engine().step();
}

Engine& BareEngine::engine() {
    if (!engine_)
        throw std::logic_error("no scene has been shown");
    return *engine_;
}

Object& BareEngine::at(const std::string& path) {
    return *Handle<Object>(Scenes::root().find(path));
}

std::optional<std::string> BareEngine::read(const std::string& path) {
    return files.contains(path) ? std::optional(files[path]) : std::nullopt;
}

} // namespace engine::testing
