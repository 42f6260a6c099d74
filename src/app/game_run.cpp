#include "app/game_run.h"

#include "engine/scenes/scenes.h"
#include "engine/services/time.h"

namespace app {
namespace {

/// By then the title is drawn and the lobby is built. A game that fails before has left the save as it found it.
constexpr int startUpFrames = engine::Time::framesPerSecond;

} // namespace

GameRun::GameRun(const Options& options, const Surroundings& surroundings)
    : save_(options.saveDir.empty() ? platform::SaveFolder::standardPath() : options.saveDir),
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
