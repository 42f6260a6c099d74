#include "app/command_line.h"
#include "driver/commands.h"
#include "driver/headless_game.h"
#include "engine/core/text.h"

#include <csignal>
#include <iostream>

namespace driver {
namespace {

// Without SA_RESTART the signal also ends the wait for a line.
void closeOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { HeadlessGame::interrupt(); };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        sigaction(signal, &action, nullptr);
}

int drive(app::Options options) { // NOLINT(performance-unnecessary-value-param): runProgram moves it in, not copies
    closeOnSignals();
    HeadlessGame game(options);
    for (std::string line; !game.isOver() && std::getline(std::cin, line);)
        if (!engine::trim(line).empty())
            std::cout << answer(game, line) << std::endl;
    if (const auto lost = game.close())
        throw std::runtime_error(*lost);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace driver

int main(int argc, char** argv) {
    return app::runProgram(app::Program::driver, argc, argv, driver::drive);
}
