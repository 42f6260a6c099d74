/*
 * Runs the game's programs through a shell with bad options, data or folders, and checks the exit
 * code, the message and what is left on disk. The two tables pair a command with a part of the
 * message it must give, and each case gets a fresh temporary folder. The first table accepts any
 * failure and looks for an unchanged save; the second, for mistakes in the options, wants exit
 * code 2 and a folder still empty.
 */
#include "platform/read_file.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace app {
namespace {

TEST(BadInput, GivesOneMessageAndAFailureAndLeavesTheSaveAlone) {
    // Cases that need a whole copy of the game build it in $folder.game, which lies beside the
    // temporary folder and is not deleted with it; hence their trap, which removes it when the
    // shell exits.
    const std::pair<std::string, std::string> cases[] = {
        {"./marmaloo --frobnicate", "--frobnicate"},
        {"./marmaloo --host phone", "phone"},
        {"./marmaloo --host-time noon", "'noon' is not a time"},
        {"./marmaloo --host none --host-time 2019-06-05T12:00:00", "--host-time: needs --host stand-in"},
        {"./marmaloo --set isDebug", "is not SWITCH=VALUE"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./marmaloo", "no display"},
        {"mkdir $folder/bin && cp marmaloo $folder/bin && $folder/bin/marmaloo", "cannot read the game's data"},
        {"./marmaloo-drive --set noSuchSwitch=1", "noSuchSwitch"},
        {"./marmaloo-drive --extra-data ../test-data --scene Broken", "scenes/Broken.xml:2"},
        // A scene of the game's other than these would play without the services that they set up.
        {"./marmaloo-drive --scene Lobby", "'Lobby' cannot begin a run; these can: Boot, Start (see"},
        {"./marmaloo-drive --extra-data ../test-data --scene Nowhere",
         "these can: Boot, Start, Blank, Broken, Gallery"},
        // Beside the save folder: one that holds the data is refused before any scene is read.
        {"trap 'rm -rf $folder.game' EXIT && mkdir -p $folder.game/bin && cp marmaloo-drive $folder.game/bin && "
         "cp -rs $PWD/../data $folder.game && "
         "cp --remove-destination ../test-data/scenes/Broken.xml $folder.game/data/scenes/Lobby.xml && "
         "$folder.game/bin/marmaloo-drive",
         "scenes/Lobby.xml:2"},
        {"flock $folder/lock ./marmaloo-drive", "another copy of the game"},
        // Root may write anywhere, and so plays as nobody here. Nobody may not enter root's home, where the build may
        // lie, so the game is copied beside the case's folder.
        {"trap 'rm -rf $folder.game' EXIT && mkdir -p $folder.game/bin && cp marmaloo-drive $folder.game/bin && "
         "cp -r ../data $folder.game && chmod 555 $folder && "
         "$([ $(id -u) = 0 ] && echo setpriv --reuid=nobody --regid=nogroup --clear-groups) "
         "$folder.game/bin/marmaloo-drive",
         "cannot use the save folder /"},
    };
    const std::string save = R"({"playerGolds": 5})";
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(command);
        const test::TempFolder folder;
        // The stream is a temporary, so the file is written and closed before the program starts.
        std::ofstream(folder.path() / "prefs.json") << save;
        // The save option is added at the very end of the shell line, so the program under test
        // must be the last thing in each command. The variable set in front is what the cases use
        // as $folder.
        const test::Outcome outcome = test::runProgram(
            fmt::format("folder='{}'; {} --save-dir $folder", folder.path().string(), command), "wait 1\n");
        // The cases mix mistakes in the options with failures at the start, so no single code is
        // asked for.
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_THAT(outcome.err, testing::HasSubstr(message));
        // Holds for the case that takes the lock as well: its message speaks of another copy of
        // the game and not of the lock.
        EXPECT_THAT(outcome.err, testing::Not(testing::HasSubstr("lock")));
        // One line break means one message: a second complaint about the same mistake would fail
        // here.
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        // A save that was deleted fails too, since a file that cannot be read never equals the
        // text.
        EXPECT_EQ(platform::readFile(folder.path() / "prefs.json"), save);
    }
}

// Left empty, the folder would be the player's own.
TEST(BadInput, AnEmptySaveFolderIsRefused) {
    // HOME leads to a temporary folder and XDG_DATA_HOME is empty, so a program that fell back to
    // the player's own folder would write here, where the last check finds it, and not in the home
    // of whoever runs the test.
    const test::TempFolder home;
    const test::Outcome outcome = test::runProgram(
        fmt::format("HOME='{}' XDG_DATA_HOME= ./marmaloo-drive --save-dir ''", home.path().string()), "wait 2\n");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_THAT(outcome.err, testing::HasSubstr("--save-dir: needs a folder"));
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

} // namespace
} // namespace app

namespace app {
namespace {

TEST(BadInput, AMistakeInTheOptionsIsAUsageErrorThatPointsToTheHelp) {
    // The seeds go just past both ends of the range: -1 is below 0, and 18446744073709551616 is
    // one more than 64 bits can hold.
    const std::pair<std::string, std::string> cases[] = {
        {"./marmaloo --set =true", "--set: '=true' is not SWITCH=VALUE (see --help)"},
        {"./marmaloo-drive --set noSuchSwitch=1", "--set: config.json has no switch noSuchSwitch (see --help)"},
        // The first of two is kept when the second comes.
        {"./marmaloo-drive --set isDebug=maybe --set isShowGuide=false",
         "'maybe' is not a value for the switch isDebug"},
        // The game would wait for ever on the loading screen.
        {"./marmaloo-drive --set isDebug=true --set timeScale=0", "--set: timeScale cannot be less than 1 (see"},
        {"./marmaloo-drive --set timeScale=-2", "--set: timeScale cannot be less than 1 (see"},
        {"./marmaloo-drive --seed -1", "--seed: '-1' is not a whole number from 0 to 18446744073709551615 (see"},
        {"./marmaloo-drive --seed 18446744073709551616", "--seed: '18446744073709551616' is not a whole number"},
        {"./marmaloo-drive --extra-data no-such-folder", "--extra-data: Directory does not exist: no-such-folder"},
    };
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(command);
        const test::TempFolder folder;
        // Unlike the first table, no shell variable holds the folder here, so these commands
        // cannot use $folder.
        const test::Outcome outcome =
            test::runProgram(fmt::format("{} --save-dir '{}'", command, folder.path().string()), "wait 1\n");
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_THAT(outcome.err, testing::HasSubstr(message));
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        // The options are refused before anything is written to the save folder, not even a lock
        // or a new save.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

// Help that was asked for is a success and goes to the standard output, not to the error stream as
// a usage error does. The pattern allows any number of spaces before the description, so the
// columns may be realigned.
TEST(BadInput, TheHelpAsksForASetForEachSwitch) {
    const test::Outcome outcome = test::runProgram("./marmaloo --help");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.out, testing::ContainsRegex("--set SWITCH=VALUE +Changes a switch"));
}

} // namespace
} // namespace app
