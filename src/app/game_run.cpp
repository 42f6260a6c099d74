#include "app/game_run.h"

#include "engine/scenes/scenes.h"

namespace app {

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
    host_.setAnswer("GetVersionName", std::string(MARMALOO_VERSION));
    if (options.hostTime)
        host_.setTime(*options.hostTime);
    engine::Scenes::load(options.firstScene);
}

void GameRun::step(engine::DrawList* picture) {
    engine_.step(picture);
    save_.logFailure();
}

bool GameRun::enterBackground() {
    engine_.enterBackground();
    const bool saved = save_.waitForWriter();
    save_.logFailure();
    return saved;
}

} // namespace app
