/*
 * Plays the game in a desktop window until the window closes or the engine asks to quit. The
 * devices are built first and lent to a GameRun, and a loop then steps it at the pacer's rate;
 * exceptions go up to runProgram, which reports them.
 */
#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/game_run.h"
#include "platform/data_directory.h"
#include "platform/desktop.h"

#include <fmt/core.h>

#include <random>

namespace app {
namespace {

void printHostCall(const platform::HostCall& call) {
    fmt::print(stderr, "host: {}\n", call.toJson());
}

void runFrames(GameRun& game, platform::Desktop& desktop) {
    engine::Engine& engine = game.engine();
    engine::DrawList picture;
    FramePacer pacer(FramePacer::Clock::now());
    while (!desktop.closed() && !engine.quitRequested()) {
        std::this_thread::sleep_until(pacer.nextStep());
        desktop.pollInput(engine);
        // After a delay up to six steps are due at once. Only the last one draws, as the pictures
        // of the others would be painted over unseen.
        for (int steps = pacer.takeSteps(FramePacer::Clock::now()); steps > 0 && !engine.quitRequested(); --steps)
            game.step(steps == 1 ? &picture : nullptr);
        if (desktop.minimised()) {
            // Saves before the wait, which may last long or end with the window being closed.
            game.enterBackground();
            desktop.waitWhileMinimised(engine);
        } else {
            desktop.show(picture);
        }
    }
}

int play(Options options) {
    options.engine.seed = std::random_device()();
    // The save is opened last, so that a game that cannot start leaves it alone.
    platform::DataDirectory data(options.extraData);
    platform::Typeface typeface(data.root());
    platform::Desktop desktop(data.root(), typeface, options.fullScreen);
    GameRun game(options, {data, typeface, desktop, &desktop.renderer(), &desktop.sound(), printHostCall});
    runFrames(game, desktop);
    // Thrown, so that the player sees the message and the exit code tells of the loss.
    if (const auto lost = game.close())
        throw std::runtime_error(*lost);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace app

int main(int argc, char** argv) {
    return app::runProgram(app::Program::game, argc, argv, app::play);
}
