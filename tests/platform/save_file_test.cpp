/*
 * Stores numbered snapshots through SaveFile and reads the folder back, to see which content
 * survives damage, a failed write, a kill and a second instance. The latest snapshot belongs in
 * prefs.json and the one before it in prefs.json.bak, while unreadable files are kept under
 * numbered names. One instance at a time may hold the folder, so the tests let each SaveFile end
 * before they open the next.
 */
#include "platform/save/save_file.h"

#include "engine/core/log.h"
#include "platform/read_file.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Long enough to take several disk blocks, and telling by its end whether it is whole.
std::string snapshot(int number) {
    // Doubled braces print as single ones, so snapshot(7) starts with {"first":7 and ends with
    // "last":7}.
    return fmt::format(R"({{"first":{0},"padding":"{1}","last":{0}}})", number, std::string(40'000, 'x'));
}

class SaveFileTest : public testing::Test, public engine::Tracked {
protected:
    std::string contentOf(const std::string& name) const { return readFile(folder / name).value_or("missing"); }

    // Waiting after each store keeps the snapshots apart on the disk: {1, 2} ends with 2 in
    // prefs.json and 1 in the backup.
    void storeInTurn(std::initializer_list<int> numbers) const {
        SaveFile save(folder);
        for (const int number : numbers) {
            save.store(snapshot(number));
            ASSERT_TRUE(save.waitForWriter());
        }
    }

    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. Only the soft limit is lowered, so that a later call can raise it again.
    static void limitFileSize(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

    test::TempFolder temporary;
    std::filesystem::path folder = temporary.path() / "not/yet/there";
};

TEST_F(SaveFileTest, KeepsTheLatestAndTheOneBefore) {
    EXPECT_EQ(SaveFile(folder).load(), "{}");
    storeInTurn({1, 2});
    // Nobody waits for the writer here, so the next line also checks that the write is done once
    // the temporary is gone.
    SaveFile(folder).store(snapshot(3));
    EXPECT_TRUE(SaveFile(folder).load() == snapshot(3));
    EXPECT_TRUE(contentOf("prefs.json.bak") == snapshot(2));
}

TEST_F(SaveFileTest, KeepsADamagedFileAsideAndLoadsTheBackup) {
    // Valid JSON, but nested too deep to be written back.
    const std::string tooDeep = R"({"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The explicit length of 8 keeps the zero byte and what follows it; without it the string
    // would end after its first byte.
    const std::string damages[] = {snapshot(2).substr(0, 100), "", std::string("\xff\0\x01 junk", 8), "[1]", tooDeep};
    storeInTurn({1, 2});
    int kept = 0;
    for (const std::string& damage : damages) {
        std::ofstream(folder / "prefs.json") << damage;
        EXPECT_TRUE(SaveFile(folder).load() == snapshot(1));
        // Puts a good prefs.json back for the next round, which again expects 1 from the backup.
        storeInTurn({2});
        EXPECT_EQ(contentOf(fmt::format("prefs.json.damaged-{}", ++kept)), damage);
    }
}

TEST_F(SaveFileTest, StartsAfreshButLosesNothingWhenTheBackupIsDamagedToo) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.json") << "one";
    std::ofstream(folder / "prefs.json.bak") << "two";
    EXPECT_EQ(SaveFile(folder).load(), "{}");
    EXPECT_EQ(contentOf("prefs.json.damaged-1"), "one");
    EXPECT_EQ(contentOf("prefs.json.damaged-2"), "two");
}

TEST_F(SaveFileTest, AFailedWriteIsLoggedLeavesTheOldFileAndIsTriedAgain) {
    storeInTurn({1});
    std::string logged;
    engine::Log::message().add(this, [&](engine::LogKind, const std::string& text) { logged += text; });
    SaveFile save(folder);

    limitFileSize(1000);
    save.store(snapshot(2));
    const bool written = save.waitForWriter();
    const std::string meanwhile = contentOf("prefs.json");
    // Lifted before anything is checked, because the limit holds for every file that the process
    // writes.
    limitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(written);
    EXPECT_TRUE(meanwhile == snapshot(1));
    save.logChanges();
    EXPECT_THAT(logged, HasSubstr("cannot write the save"));
    // No new store is made: the writer has to try again by itself, within about 10 seconds.
    for (int tries = 0; tries < 1000 && contentOf("prefs.json") != snapshot(2); ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(contentOf("prefs.json") == snapshot(2));
}

TEST_F(SaveFileTest, AKillAtAnyMomentLeavesAWholeFile) {
    // Gives the folder a whole file even if the first child is killed before it has written
    // anything.
    storeInTurn({0});
    std::minstd_rand chance(1);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile save(folder);
            for (int number = 1;; ++number)
                save.store(snapshot(number));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 20'000));
        kill(child, SIGKILL);
        // Once the child is reaped, nothing writes to the folder any more and the next child can
        // open it.
        waitpid(child, nullptr, 0);

        const std::string left = contentOf("prefs.json");
        // The number at the start tells which snapshot the whole file must equal. If none can be
        // read, -1 stays and the comparison fails.
        int number = -1;
        std::sscanf(left.c_str(), R"({"first":%d)", &number);
        ASSERT_TRUE(left == snapshot(number)) << "round " << round << " left " << left.size() << " bytes";
    }
}

TEST_F(SaveFileTest, RefusesASecondCopyOfTheGame) {
    const SaveFile first(folder);
    EXPECT_THAT([&] { SaveFile second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

} // namespace
} // namespace platform
