/*
 * Runs the whole program from a shell on throwaway save folders and judges it by its exit code,
 * its error output and what it leaves on disk. One test spoils the folder beforehand, one takes
 * away the right to list it in mid-game, one points the program at its own data, and one deletes
 * the folder under a running copy. Where the timing matters, the shell feeds the game through a
 * named pipe, so that each change falls between two commands.
 */
#include "platform/data_directory.h"
#include "platform/read_file.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Root may read and write anything, and so loses that right here, keeping its own name, which may enter a home
/// folder that nobody else may.
constexpr std::string_view asOwnerOnly =
    "$([ $(id -u) = 0 ] && echo setpriv --bounding-set=-dac_override,-dac_read_search)";

/// What the folder holds, by name: a file's text, or what else it is.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Asks about the entry itself and does not follow it, so a link shows up as a link even
        // when its target is missing or is a plain file.
        const auto type = fs::symlink_status(entry.path()).type();
        contents[entry.path().filename().string()] = type == fs::file_type::regular
                                                         ? platform::readFile(entry.path()).value_or("unreadable")
                                                     : type == fs::file_type::symlink ? "a link"
                                                                                      : "a folder";
    }
    return contents;
}

TEST(SaveFolder, ASaveThatIsThereButCannotBeUsedIsRefusedByNameAndNothingIsMoved) {
    // The set-up is a shell command run inside the folder, after a good prefs.json has been
    // written there. The message is a format pattern in which {0} becomes the folder's path.
    struct Case {
        std::string setUp;
        std::string message;
    };
    const Case cases[] = {
        {"chmod 000 prefs.json", "cannot read the save {0}/prefs.json: Permission denied"},
        {"echo junk >prefs.json && echo '{}' >prefs.json.bak && chmod 000 prefs.json.bak",
         "cannot read the save {0}/prefs.json.bak: Permission denied"},
        {"mkdir prefs.json.tmp", "{0}/prefs.json.tmp is a folder, where the game keeps a plain file"},
        {"mkdir prefs.json.bak", "{0}/prefs.json.bak is a folder"},
        {"mkdir prefs.json.bak.tmp", "{0}/prefs.json.bak.tmp is a folder"},
        {"mv prefs.json elsewhere.json && ln -s elsewhere.json prefs.json", "{0}/prefs.json is a link"},
        {"mkdir lock", "{0}/lock is a folder"},
        // Followed, a link would make its target's lock the folder's.
        {"ln -s elsewhere lock", "{0}/lock is a link"},
        {"touch lock && chmod 555 .", "cannot write in the save folder {0}: Permission denied"},
        // Written but not listed, the folder cannot be synced, and a save would never be known to have landed.
        {"chmod 333 .", "cannot make sure of what is written in the save folder {0}, which needs it to be readable: "
                        "Permission denied"},
    };
    for (const auto& [setUp, message] : cases) {
        SCOPED_TRACE(setUp);
        const test::TempFolder folder;
        std::ofstream(folder.path() / "prefs.json") << R"({"playerGolds": 595849})";
        const std::string quoted = fmt::format("'{}'", folder.path().string());
        ASSERT_EQ(std::system(fmt::format("cd {} && {}", quoted, setUp).c_str()), 0);
        auto before = contentsOf(folder.path());
        // The lock is left out on both sides, so one that appears during the run does not count as
        // a change, while any other file that is added, renamed or rewritten does.
        before.erase("lock");

        // The game's exit status is put aside before the rights are given back, as the shell would
        // otherwise answer with that of chmod. The folder comes first, since chmod -R has to list
        // it, and contentsOf() has to list it afterwards.
        const test::Outcome outcome = test::runProgram(
            fmt::format("folder={0}; {1} ./marmaloo-drive --save-dir $folder; status=$?; chmod 755 $folder; "
                        "chmod -R u+rw $folder; exit $status",
                        quoted, asOwnerOnly),
            "wait 2\n");
        EXPECT_EQ(outcome.exitCode, 1);
        // The pattern comes from the table at run time, so it has to go through fmt::runtime.
        EXPECT_THAT(outcome.err, HasSubstr(fmt::format(fmt::runtime(message), folder.path().string())));
        // One line break means one complaint: a refusal must not be followed by further errors.
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        auto after = contentsOf(folder.path());
        after.erase("lock");
        EXPECT_EQ(after, before);
    }
}

TEST(SaveFolder, AFolderMadeUnreadableInPlayIsStillSaved) {
    // The pipe and the output get a folder of their own, so that they neither lie in the save
    // folder nor suffer from its change of rights.
    const test::TempFolder streams;
    const test::TempFolder folder;
    // Opening a named pipe waits for the other end, so the game starts in the background before
    // the shell opens descriptor 3. Holding that open keeps the game's input from ending. Output
    // in the file shows that the game is up, and only then is the folder closed to listing, so the
    // check at the start has passed and the save on quitting meets the change.
    const test::Outcome outcome = test::runProgram(fmt::format(
        R"(folder='{0}'; streams='{1}'; mkfifo $streams/in
        {2} ./marmaloo-drive --save-dir $folder <$streams/in >$streams/out & game=$!
        exec 3>$streams/in
        echo 'wait 2' >&3
        until [ -s $streams/out ]; do sleep 0.1; done
        chmod 333 $folder
        echo quit >&3
        exec 3>&-
        wait $game; status=$?; chmod 755 $folder; exit $status)",
        folder.path().string(), streams.path().string(), asOwnerOnly));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "") << "the last save, on quitting, is told to have failed";
}

TEST(SaveFolder, AFolderThatHoldsTheGamesDataOrLiesInItIsRefused) {
    const test::TempFolder folder;
    fs::create_symlink(fs::canonical(platform::DataDirectory::programFolder() / "../data"), folder.path() / "data");
    // In turn the data folder itself, a folder inside it, the folder that holds it, and a path
    // that gets into it only by way of the link made above, which a comparison of the bare names
    // would miss.
    const std::string folders[] = {"../data", "../data/inside", "..", (folder.path() / "data/through-a-link").string()};
    for (const std::string& saveDir : folders) {
        SCOPED_TRACE(saveDir);
        const test::Outcome outcome = test::runProgram(fmt::format("./marmaloo-drive --save-dir '{}'", saveDir));
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.err, HasSubstr("would be one inside the other, so that starting afresh would delete"));
    }
    // The link leads to the real data folder, so these two look there for folders that a refused
    // run might have made before it gave up.
    EXPECT_FALSE(fs::exists(folder.path() / "data/inside"));
    EXPECT_FALSE(fs::exists(folder.path() / "data/through-a-link"));
    EXPECT_FALSE(fs::exists(platform::DataDirectory::programFolder() / "../prefs.json"));
}

// The README's way to start afresh, while a copy of the game is still running: a second copy makes the folder again.
TEST(SaveFolder, ACopyWhoseFolderWasDeletedNeverWritesOverTheCopyThatMadeItAgain) {
    const test::TempFolder streams;
    const test::TempFolder parent;
    // A child of the temporary folder, so that the shell can delete it and the second copy can
    // make it again under the same path.
    const fs::path folder = parent.path() / "save";
    fs::create_directory(folder);
    std::ofstream(folder / "prefs.json") << R"({"playerGolds": 595849})";

    // The second copy runs from start to end while the first still waits for input, so the first
    // one's quit comes after the new save is in place. The first copy's output is sent to the
    // error stream at the end, where the check for its complaint looks.
    const test::Outcome outcome = test::runProgram(fmt::format(
        R"(folder='{0}'; streams='{1}'; mkfifo $streams/in
        ./marmaloo-drive --save-dir $folder <$streams/in >$streams/out 2>$streams/err & first=$!
        exec 3>$streams/in
        echo 'wait 2' >&3
        until [ -s $streams/out ]; do sleep 0.1; done
        rm -r $folder
        printf 'wait 2\nquit\n' | ./marmaloo-drive --save-dir $folder >/dev/null && echo second ended well
        echo quit >&3
        exec 3>&-
        wait $first; echo first ended with $?; cat $streams/out $streams/err >&2)",
        folder.string(), streams.path().string()));

    EXPECT_THAT(outcome.out, HasSubstr("second ended well\nfirst ended with 1\n")) << outcome.err;
    EXPECT_THAT(outcome.err, HasSubstr("is no longer the save folder that this game holds"));
    // 800 is what the second copy saved after finding no save. The first copy was started on
    // 595849, so that number here would mean it had written over the new file.
    EXPECT_THAT(platform::readFile(folder / "prefs.json"), testing::Optional(HasSubstr(R"("playerGolds": 800)")));
}

} // namespace
} // namespace app
