/*
 * Turns the argument list into one Options object, runs the given program with it and maps the
 * outcome to an exit code. Option callbacks write straight into that object while the parse goes
 * on, so it has to outlive the parser's work. Checks that need several options, or the game's
 * data, wait until the parse is done, and the run starts only after they pass. Complaints found
 * here are thrown as CLI11 validation errors, so that they end in the same handler as the parser's
 * own.
 */
#include "app/command_line.h"

#include "engine/core/errors.h"
#include "engine/services/stores.h"
#include "platform/data_directory.h"
#include "platform/video/window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace app {
namespace {

namespace fs = std::filesystem;

// Differs from the usual EXIT_FAILURE of 1, so a calling script can tell a mistyped command from a
// run that failed.
constexpr int badUsage = 2;

/// The game's own scenes that a run can begin with. The others need the services that these set up.
constexpr std::array firstScenes = {"Boot", "Start"};

void addTime(CLI::App& cli, const std::string& name, std::optional<engine::DateTime>& time, const std::string& help) {
    // The callback runs during the parse, long after this function has returned: the name is
    // therefore copied, while the time is a reference into the caller's Options.
    const auto read = [name, &time](const std::string& text) {
        time = engine::DateTime::parse(text);
        if (!time)
            throw CLI::ValidationError(name, "'" + text + "' is not a time such as 2019-06-05T12:00:00");
    };
    cli.add_option_function<std::string>(name, read, help)->type_name("TIME");
}

/// Each switch comes with a --set of its own.
void addSettings(CLI::App& cli, std::map<std::string, std::string>& settings) {
    const auto read = [&settings](const std::string& assignment) {
        // Only the first '=' splits. "a=b=c" sets a to "b=c", "a=" sets it to an empty text, and
        // "=b" is refused for want of a name.
        const auto equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0)
            throw CLI::ValidationError("'" + assignment + "' is not SWITCH=VALUE");
        // Indexing overwrites, so the last --set of a switch wins.
        settings[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    };
    // One value for each --set keeps it from swallowing the words that follow, and TakeAll lets
    // the option be repeated.
    cli.add_option("--set", "Changes a switch of config.json for this run")
        ->type_name("SWITCH=VALUE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->each(read);
}

/// Switches whose smaller values would leave the game standing still.
struct Lowest {
    std::string_view name;
    int value;
};
constexpr Lowest lowestValues[] = {{"timeScale", 1}};

/// The switches against the game's own, so that a name or a value that cannot work is told before anything starts.
void checkSettings(const Options& options) {
    if (options.engine.settings.empty())
        return;
    // Built outside the try, so that a failure here is not blamed on --set.
    platform::DataDirectory data(options.extraData);
    try {
        const engine::ConfigStore config(data, options.engine.settings);
        // Only switches given on the command line are held to their lowest value: timeScale=0 is
        // refused, timeScale=1 passes.
        for (const auto& [name, lowest] : lowestValues)
            if (options.engine.settings.contains(std::string(name)) && config.at(std::string(name)) < lowest)
                throw CLI::ValidationError("--set", fmt::format("{} cannot be less than {}", name, lowest));
    } catch (const engine::FatalError& mistake) {
        // As a usage error this exits with badUsage and points to --help.
        throw CLI::ValidationError("--set", mistake.what());
    }
}

// The driver alone gets --seed and --now; to the game they are unknown arguments, which fail the
// parse.
void addOptions(CLI::App& cli, Program program, Options& options) {
    cli.set_version_flag("--version", cli.get_name() + " " MARMALOO_VERSION);
    cli.add_option_function<std::string>(
           "--save-dir",
           [&options](const std::string& folder) {
               // An empty saveDir means the player's own folder, so an empty argument must not
               // slip through and use that one.
               if (folder.empty())
                   throw CLI::ValidationError("--save-dir", "needs a folder");
               options.saveDir = folder;
           },
           "Keeps the save in this folder")
        ->type_name("DIR");
    addSettings(cli, options.engine.settings);
    cli.add_option_function<std::string>(
           "--host", [&options](const std::string& host) { options.standInHost = host == "stand-in"; },
           "What plays the phone's part (default none)")
        ->check(CLI::IsMember({"none", "stand-in"}));
    addTime(cli, "--host-time", options.hostTime, "The stand-in host's standard time, as 2019-06-05T12:00:00");
    cli.add_flag("--fullscreen", options.fullScreen, "Starts in full screen; F11 switches");

    const std::string development = "For development";
    cli.add_option("--scene", options.firstScene, "Starts with this scene: Boot, Start or one of the extra data")
        ->type_name("NAME")
        ->group(development);
    cli.add_option("--extra-data", options.extraData, "Also looks here for scenes and rigs")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory)
        ->group(development);

    if (program == Program::driver) {
        cli.add_option_function<std::string>(
               "--seed",
               [&options](const std::string& text) {
                   // Read here, as the option's own reading takes -1 for the largest seed, and a seed too large too.
                   const auto* end = text.data() + text.size();
                   // Both parts of the result must match. "12x" stops before the end, an empty
                   // text is an invalid argument, and a number too large is out of range.
                   if (std::from_chars(text.data(), end, options.engine.seed) != std::from_chars_result{end, {}})
                       throw CLI::ValidationError("--seed",
                                                  "'" + text + "' is not a whole number from 0 to " +
                                                      std::to_string(std::numeric_limits<std::uint64_t>::max()));
               },
               "The seed of all chance (default 0)")
            ->type_name("N");
        addTime(cli, "--now", options.engine.now, "The device clock, which then follows the frames");
    }
}

/// Besides the game's own, any scene of the extra data, which is there to be looked at alone.
std::vector<std::string> scenesThatCanStart(const fs::path& extraData) {
    std::vector<std::string> names;
    // With an error code the iterator comes out empty when there is no "scenes" folder, so extra
    // data with rigs alone adds no names. A file scenes/Test.xml adds "Test".
    std::error_code unreadable;
    if (!extraData.empty())
        for (const fs::directory_entry& file : fs::directory_iterator(extraData / "scenes", unreadable))
            if (file.path().extension() == ".xml")
                names.push_back(file.path().stem().string());
    std::ranges::sort(names);
    // Put in after the sort, so the game's own scenes lead the list that the error message shows.
    names.insert(names.begin(), firstScenes.begin(), firstScenes.end());
    return names;
}

/// What no single option can tell by itself.
void checkTogether(const Options& options) {
    if (options.hostTime && !options.standInHost)
        throw CLI::ValidationError("--host-time", "needs --host stand-in, the only host that tells the time");
    if (const auto scenes = scenesThatCanStart(options.extraData); std::ranges::count(scenes, options.firstScene) == 0)
        throw CLI::ValidationError("--scene", fmt::format("'{}' cannot begin a run; these can: {}", options.firstScene,
                                                          fmt::join(scenes, ", ")));
    checkSettings(options);
}

} // namespace

int runProgram(Program program, int argc, char** argv, int (*run)(Options options)) {
    const bool isGame = program == Program::game;
    CLI::App cli(isGame ? "A restaurant game." : "Marmaloo with no window: reads a command a line, answers in JSON.",
                 isGame ? "marmaloo" : "marmaloo-drive");
    Options options;
    addOptions(cli, program, options);
    // The handlers go from the special to the general: CLI::Success is a ParseError, which is a
    // std::exception. In another order --help would be reported as a mistake. The run is inside
    // the try too, so its exceptions reach the last handler.
    try {
        cli.parse(argc, argv);
        checkTogether(options);
        return run(std::move(options));
    } catch (const CLI::Success& helpOrVersion) {
        // Prints the text that was asked for and gives exit code 0.
        return cli.exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", cli.get_name(), mistake.what());
        return badUsage;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", cli.get_name(), failure.what());
        // Started from the desktop's menu, the game would otherwise end in silence.
        if (isGame)
            platform::Window::showFailure(failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace app
