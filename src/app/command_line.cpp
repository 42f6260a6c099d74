#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace app {
namespace {

constexpr int badUsage = 2;

void addTime(CLI::App& cli, const std::string& name, std::optional<engine::DateTime>& time, const std::string& help) {
    const auto read = [name, &time](const std::string& text) {
        time = engine::DateTime::parse(text);
        if (!time)
            throw CLI::ValidationError(name, "'" + text + "' is not a time such as 2019-06-05T12:00:00");
    };
    cli.add_option_function<std::string>(name, read, help)->type_name("TIME");
}

void addSettings(CLI::App& cli, std::map<std::string, std::string>& settings) {
    const auto read = [&settings](const std::vector<std::string>& assignments) {
        for (const std::string& assignment : assignments) {
            const auto equals = assignment.find('=');
            if (equals == std::string::npos)
                throw CLI::ValidationError("--set", "'" + assignment + "' is not SWITCH=VALUE");
            settings[assignment.substr(0, equals)] = assignment.substr(equals + 1);
        }
    };
    cli.add_option_function<std::vector<std::string>>("--set", read, "Changes a switch of config.json for this run")
        ->type_name("SWITCH=VALUE")
        ->allow_extra_args(false);
}

void addOptions(CLI::App& cli, Program program, Options& options) {
    cli.set_version_flag("--version", cli.get_name() + " " MARMALOO_VERSION);
    cli.add_option("--save-dir", options.saveDir, "Keeps the save in this folder")->type_name("DIR");
    addSettings(cli, options.engine.settings);
    cli.add_option_function<std::string>(
           "--host", [&options](const std::string& host) { options.standInHost = host == "stand-in"; },
           "What plays the phone's part (default none)")
        ->check(CLI::IsMember({"none", "stand-in"}));
    addTime(cli, "--host-time", options.hostTime, "The stand-in host's standard time, as 2019-06-05T12:00:00");
    cli.add_flag("--fullscreen", options.fullScreen, "Starts in full screen; F11 switches");

    const std::string development = "For development";
    cli.add_option("--scene", options.firstScene, "Starts with this scene")->type_name("NAME")->group(development);
    cli.add_option("--extra-data", options.extraData, "Also looks here for scenes and rigs")
        ->type_name("DIR")
        ->group(development);

    if (program == Program::driver) {
        cli.add_option("--seed", options.engine.seed, "The seed of all chance (default 0)");
        addTime(cli, "--now", options.engine.now, "The device clock, which then follows the frames");
    }
}

} // namespace

int runProgram(Program program, int argc, char** argv, int (*run)(Options options)) {
    const bool isGame = program == Program::game;
    CLI::App cli(isGame ? "A restaurant game." : "Marmaloo with no window: reads a command a line, answers in JSON.",
                 isGame ? "marmaloo" : "marmaloo-drive");
    Options options;
    addOptions(cli, program, options);
    try {
        cli.parse(argc, argv);
        return run(std::move(options));
    } catch (const CLI::Success& helpOrVersion) {
        return cli.exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", cli.get_name(), mistake.what());
        return badUsage;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", cli.get_name(), failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace app
