#include "app/game_run.h"

#include "engine/scenes/scenes.h"
#include "engine/services/time.h"

#include <fmt/format.h>

namespace app {
namespace {

/// By then the title is drawn and the lobby is built. A game that fails before has left the save as it found it.
constexpr int startUpFrames = engine::Time::framesPerSecond;

namespace fs = std::filesystem;

/// The folder as the disk knows it, through every link, as far as it exists yet.
fs::path resolved(const fs::path& folder) {
    fs::path path = fs::weakly_canonical(fs::absolute(folder));
    return path.has_filename() ? path : path.parent_path();
}

bool holds(const fs::path& outer, const fs::path& inner) {
    auto part = inner.begin();
    for (const fs::path& outerPart : outer)
        if (part == inner.end() || *part++ != outerPart)
            return false;
    return true;
}

/// A player starts afresh by deleting the save folder, which must not take the game with it.
fs::path apartFromTheData(const fs::path& save, const fs::path& data) {
    const fs::path realSave = resolved(save);
    const fs::path realData = resolved(data);
    if (holds(realSave, realData) || holds(realData, realSave))
        throw std::runtime_error(fmt::format("the save folder {} and the game's data {} would be one inside the other, "
                                             "so that starting afresh would delete the game: save in another folder",
                                             save.string(), data.string()));
    return save;
}

} // namespace

GameRun::GameRun(const Options& options, const Surroundings& surroundings)
    : save_(apartFromTheData(options.saveDir.empty() ? platform::SaveFolder::standardPath() : options.saveDir,
                             surroundings.data.root())),
      host_(surroundings.onHostCall), engine_({.data = surroundings.data,
                                               .save = save_,
                                               .font = surroundings.font,
                                               .system = surroundings.system,
                                               .renderer = surroundings.renderer,
                                               .sound = surroundings.sound,
                                               .host = options.standInHost ? &host_ : nullptr},
                                              options.engine) {
    save_.hold();
    host_.setAnswer("GetVersionName", std::string(MARMALOO_VERSION));
    if (options.hostTime)
        host_.setTime(*options.hostTime);
    engine::Scenes::load(options.firstScene);
}

void GameRun::step(engine::DrawList* picture) {
    engine_.step(picture);
    if (engine::Time::frame() == startUpFrames)
        save_.release();
    tellHowSavingGoes();
}

bool GameRun::enterBackground() {
    engine_.enterBackground();
    save_.release();
    const bool saved = save_.waitForWriter();
    save_.logChanges();
    return saved;
}

std::optional<std::string> GameRun::close() {
    if (enterBackground())
        return std::nullopt;
    // The writer may have got through since.
    const auto failure = save_.failure();
    return failure ? std::optional("the latest progress could not be saved: " + *failure) : std::nullopt;
}

void GameRun::tellHowSavingGoes() {
    save_.logChanges();
    if (const bool saving = !save_.failure(); saving != saving_)
        engine_.setSaving(saving_ = saving);
}

} // namespace app
