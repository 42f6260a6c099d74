#pragma once

#include "engine/engine.h"
#include "game/prelude.h"

#include <gmock/gmock.h>

namespace engine::testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Writes down everything that happens to it, and does what a test tells it to.
class Probe : public Component {
public:
    static inline std::vector<std::string> diary;

    void describe(Schema& schema) override;
    void note(const std::string& what) { diary.push_back(object().name() + ' ' + what); }
    /// Runs the action, then counts a round, every `period` seconds.
    Routine repeat(float period, std::function<void()> action);

    std::vector<Handle<Object>> others;
    Template copy;
    int rounds = 0;

private:
    void wake() override { note("wake"); }
    void start() override { note("start"); }
    void onHide() override { note("hide"); }
    void onDestroy() override { note("destroy"); }
};

/// The engine alone, on files and a save that are held in memory.
class BareEngine : public ::testing::Test, public Tracked, DataFolder, SaveStore, Font, System {
protected:
    BareEngine();
    ~BareEngine() override;

    /// Starts the engine on a scene with this content.
    void show(const std::string& content);
    void frames(int count = 1);
    /// The engine that show() has started.
    Engine& engine();
    static Object& at(const std::string& path);
    static std::vector<std::string> diary() { return std::exchange(Probe::diary, {}); }

    std::map<std::string, std::string> files;
    std::string saved = "{}";
    int damagedCopies = 0;
    /// Any that a test leaves here fail it.
    std::vector<std::string> errors;

private:
    std::optional<std::string> read(const std::string& path) override;
    std::string load() override { return saved; }
    void store(std::string snapshot) override { saved = std::move(snapshot); }
    void keepDamagedCopy() override { ++damagedCopies; }
    float advance(char32_t character) override { return character < 0x80 ? 0.5F : 1; }
    Vec2 screenSize() override { return canvasSize; }
    std::string locale() override { return "en_GB"; }
    void openUrl(const std::string& /*url*/) override {}

    std::optional<Engine> engine_;
};

} // namespace engine::testing
