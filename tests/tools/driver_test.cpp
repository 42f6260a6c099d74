/*
 * Runs the built marmaloo-drive as a separate process, with a script on its standard input, and
 * checks what it prints. Each command that is carried out or refused answers with one line of
 * JSON, so the tests match answers to script lines by index. Saves and pictures go to a temporary
 * folder.
 */
#include "engine/core/text.h"
#include "platform/video/bitmap.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace driver {
namespace {

using nlohmann::json;

class DriverTest : public testing::Test {
protected:
    // runProgram changes to the folder of the programs, which is why the paths here are relative
    // to that. A bad exit code is only an EXPECT, so the answers are still parsed and returned.
    std::vector<json> drive(const std::string& script, const std::string& options = "--scene Gallery") const {
        const test::Outcome outcome =
            test::runProgram(fmt::format("./marmaloo-drive --extra-data ../test-data {} --save-dir '{}'", options,
                                         folder.path().string()),
                             script);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        std::vector<json> answers;
        for (const std::string& line : engine::split(engine::trim(outcome.out), '\n'))
            answers.push_back(json::parse(line));
        return answers;
    }

    // Answers JSON null when no shown object has the path, so a test can compare with nullptr to
    // tell that something is absent.
    static json objectAt(const json& answer, const std::string& path) {
        for (const json& object : answer.at("objects"))
            if (object.at("path") == path)
                return object;
        return nullptr;
    }

    // The framework builds a new fixture for each test, so no test sees the save of another.
    test::TempFolder folder;
};

TEST_F(DriverTest, PlaysDescribesAndDrawsAScene) {
    // The space in the name checks that `shot` takes the rest of its line as the path.
    const auto picture = folder.path() / "a shot.png";
    const auto answers = drive("wait 0.5\ntree\npress 1217 139\nrelease\ntree\nshot " + picture.string());
    ASSERT_EQ(answers.size(), 6U);
    EXPECT_EQ(answers[0], R"({"scenes": ["Gallery"], "errors": [], "calls": [], "sounds": []})"_json);

    // The point is the middle of the box: 1161 + 112 / 2 = 1217 and 111 + 56 / 2 = 139, which is
    // where the script presses.
    const json toggle = objectAt(answers[1], "Gallery/controls/switch");
    EXPECT_EQ(toggle.at("box"), json({1161, 111, 112, 56}));
    EXPECT_EQ(toggle.at("components"), json::array({"Toggle"}));
    EXPECT_EQ(toggle.at("point"), json({1217, 139}));
    EXPECT_EQ(objectAt(answers[1], "Gallery/images/left").at("fill"), 0.65);
    EXPECT_EQ(objectAt(answers[1], "Gallery/motion/figure").at("clip"), "wave");
    // Answer 1 is the tree before the press and answer 4 the one after the release, so this pair
    // shows the switch going on.
    EXPECT_EQ(objectAt(answers[1], "Gallery/controls/switch/on"), nullptr);
    EXPECT_EQ(objectAt(answers[4], "Gallery/controls/switch/on").at("sprite"), "ui/toggle-on");
    EXPECT_EQ(platform::Bitmap::load(picture).width(), 1334);
}

TEST_F(DriverTest, StartsALevelFromTheTitleAndLetsTheTestPlayerWinIt) {
    // The first two commands must fail, autoplay because no level has been started and then level
    // 41. Neither may spoil the valid commands that follow.
    const auto answers = drive("autoplay 1\nlevel 1 41\nlevel 1 2\nautoplay 300\nwait 5", "--set isShowGuide=false");
    ASSERT_EQ(answers.size(), 5U);
    for (std::size_t line = 0; line < answers.size(); ++line)
        EXPECT_EQ(answers[line].at("errors").size(), line < 2 ? 1U : 0U) << answers[line];
    EXPECT_EQ(answers[2].at("scenes"), json({"Game1", "GameHUD"}));
    EXPECT_THAT(answers[4].at("sounds"), testing::Contains("lev_star").Times(3));
}

// The level's target banner takes the presses of its first seconds, which a script would lose.
TEST_F(DriverTest, AnswersALevelOnceAPressReachesIt) {
    const auto answers = drive("level 1 2\npress 510 701\nrelease\ntree", "--set isShowGuide=false");
    ASSERT_EQ(answers.size(), 4U);
    // The sound is expected in the answer to `release`, the third command, not in that to `press`.
    EXPECT_THAT(answers[2].at("sounds"), testing::Contains("bread"));
    EXPECT_NE(objectAt(answers[3], "Game1/level/kitchen/plates/place0/sandwich/bread"), nullptr);
}

TEST_F(DriverTest, AnswersAMistakeWithAnErrorAndGoesOnUntilItQuits) {
    const std::string mistakes[] = {"dance", "wait", "wait -1", "wait nan", "press 1 up", "focus 2", "release now",
                                    "shot", "shot /no/such/folder.png",
                                    // as a full disk does
                                    "shot /dev/full"};
    const auto answers = drive(fmt::format("{}\nwait 1\nquit\nwait 1\n", fmt::join(mistakes, "\n")));
    // Ten mistakes, the wait and the quit make 12 answers; the wait after `quit` must get none.
    ASSERT_EQ(answers.size(), std::size(mistakes) + 2);
    for (std::size_t line = 0; line < answers.size(); ++line)
        EXPECT_EQ(answers[line].at("errors").size(), line < std::size(mistakes) ? 1U : 0U) << answers[line];
}

TEST_F(DriverTest, ASignalCutsALongWaitShortAndSaves) {
    const test::Outcome outcome =
        test::runProgram(fmt::format("timeout --preserve-status --kill-after 60 3 ./marmaloo-drive --save-dir '{}'",
                                     folder.path().string()),
                         "wait 1e9\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(exists(folder.path() / "prefs.json"));
}

} // namespace
} // namespace driver
