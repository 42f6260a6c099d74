/*
 * Checks the goals of the restaurants and the achievements: how feeding one key moves a whole
 * group, when a goal becomes claimable, and how saved goals are merged with the tables. Both kinds
 * live in static maps of TaskShop that start() fills, so the helpers below work only after it. A
 * rule names the group of keys that a fed key moves, and the tests compare values across such
 * groups.
 */
#include "game/foundation/tasks/task_rules.h"
#include "game/foundation/tasks/task_shop.h"
#include "support/state_test.h"

#include <fmt/ranges.h>

namespace game {
namespace {

using testing::ElementsAre;
using TaskShopTest = test::StateTest;

// Picks the map by the key's prefix and returns a reference, so tests can change a goal in place.
// An unknown key throws std::out_of_range.
TaskBean& bean(std::string_view key) {
    return (key.starts_with("task_") ? TaskShop::taskAchievementBeanList : TaskShop::taskShopMissionBeanList).at(key);
}

std::vector<int> values(std::string_view keys) {
    std::vector<int> found;
    for (const std::string& key : words(keys))
        found.push_back(bean(key).value);
    return found;
}

TEST_F(TaskShopTest, EveryGoalOfTheTablesHasARuleThatNamesOnlyGoalsOfTheTables) {
    start();
    EXPECT_EQ(TaskShop::taskShopMissionBeanList.size(), 203U);
    EXPECT_EQ(TaskShop::taskAchievementBeanList.size(), 85U);

    for (const auto& tasks : TaskShop::taskShopData) {
        for (const TaskShopData& task : tasks) {
            const auto rule = chapterTaskRule(task.chapter, task.key);
            EXPECT_TRUE(rule) << task.key;
            // EXPECT_TRUE does not end the test, so without this check an empty rule would be
            // dereferenced. values() then throws if the group names a key that is in no table.
            if (rule) {
                EXPECT_NO_THROW(values(fmt::format("{}", fmt::join(rule->group, " "))));
            }
        }
    }
    for (const TaskAchievementData& achievement : TaskShop::taskAchievementData)
        EXPECT_THAT(achievementRule(achievement.key),
                    testing::Optional(testing::Field(&TaskRule::group, testing::Contains(achievement.key))));
}

TEST_F(TaskShopTest, AGroupGrowsTogetherUntilTheFedKeyIsReached) {
    start();
    bean("0_0").state = TaskState::claimed;
    bean("0_1").needValue = 50;
    bean("0_2").needValue = 3;

    // Feeds 2, then 1 and 1 again, against a need of 3: the last unit is lost and the group stops
    // at 3. The claimed 0_0 grows along, 0_1 stays short of its 50, and 0_3 lies outside the
    // group.
    TaskShop::updateChapterTask("0_2", 2);
    EXPECT_FALSE(TaskShop::isMarkMissionButton(0));
    TaskShop::updateChapterTask("0_2");
    TaskShop::updateChapterTask("0_2");

    EXPECT_THAT(values("0_0 0_1 0_2 0_3"), ElementsAre(3, 3, 3, 0));
    EXPECT_EQ(TaskShop::getMissionCanGetNum(0), 1);
    // Progress counts claimed goals, here 0_0 alone of 32; the claimable 0_2 does not count yet.
    EXPECT_FLOAT_EQ(TaskShop::getMissionProgress(0), 1.0F / 32);
    EXPECT_EQ(storedDocument("taskShopBean")["0_2"].dump(), R"({"value":3,"needValue":3,"state":1})");
}

TEST_F(TaskShopTest, AnotherRestaurantsKeyAddsNothingAndAnUnknownKeyIsAnError) {
    start();
    int raised = 0;
    TaskShop::updateTaskProgress.add(&Scenes::root(), [&] { ++raised; });

    // Restaurant 0 is selected, so this adds nothing, yet it raises the event. With "3_5" that
    // makes two, as the call that throws raises none.
    TaskShop::updateChapterTask("1_5");
    EXPECT_THROW(TaskShop::updateChapterTask("0_32"), std::out_of_range);
    GameBean::select_chapter = 3;
    TaskShop::updateChapterTask("3_5");

    EXPECT_THAT(values("1_5 3_3 3_4 3_5"), ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(raised, 2);
}

TEST_F(TaskShopTest, AResetClearsOnlyTheRunningTiersOfAStreak) {
    start();
    const int firstTier = bean("0_26").needValue;
    TaskShop::updateChapterTask("0_28", firstTier);

    // The streak's first tier is already reached and keeps its value; the two still running go
    // back to 0, and the 1 passed along is not added.
    TaskShop::updateChapterTask("0_28", 1, true);
    // This goal is no streak, so the reset flag has no effect and the 5 is added as usual.
    TaskShop::updateChapterTask("0_15", 5, true);

    EXPECT_THAT(values("0_26 0_27 0_28 0_15"), ElementsAre(firstTier, 0, 0, 5));
}

TEST_F(TaskShopTest, AchievementsAreSetCountedOrAddedByTheirRule) {
    start();
    TaskShop::updateAchievementTask("task_78", 4);
    // The second value is lower and still wins: this group is set to the latest number, neither
    // summed nor held at its highest. By contrast task_58 counts calls, so feeding it 7 adds 1.
    TaskShop::updateAchievementTask("task_78", 3);
    TaskShop::updateAchievementTask("task_58", 7);
    TaskShop::updateAchievementTask("task_26", 2, true);

    EXPECT_THAT(values("task_33 task_35 task_78 task_58 task_24 task_76"), ElementsAre(3, 3, 3, 1, 2, 2));
}

TEST_F(TaskShopTest, SavedBeansWinOverTheTablesAndRetiredOnesAreKept) {
    // 0_99 is in no table, and 0_1 has reached its need while still marked as running.
    preset("taskShopBean", R"({"0_99":{"value":1,"needValue":1,"state":1},"0_1":{"value":2,"needValue":2,"state":0}})");
    start();
    TaskShop::saveTaskShopBean();

    EXPECT_EQ(bean("0_1").state, TaskState::claimable);
    // The two are 0_1, made claimable while loading, and the retired 0_99.
    EXPECT_EQ(TaskShop::getMissionCanGetNum(0), 2);
    // The tables' 203 goals and the retired one. It is written after those of its restaurant's
    // tables, although it came first in the save.
    EXPECT_EQ(storedDocument("taskShopBean").size(), 204U);
    EXPECT_EQ(storedDocument("taskShopBean").begin().key(), "0_0");
    EXPECT_EQ(storedDocument("taskAchievementBean").size(), 85U);
    EXPECT_TRUE(TaskShop::isMarkAchievementButton()) << "the welcome gift needs no feed";
}

TEST_F(TaskShopTest, TheAllDoneSwitchMakesEvenClaimedGoalsClaimable) {
    preset("taskShopBean", R"({"1_0":{"value":9,"needValue":1,"state":2}})");
    set("isMissionAllDone", "true");
    start();

    // All 28 goals of restaurant 1 are counted, including 1_0, which was saved as claimed.
    EXPECT_EQ(TaskShop::getMissionCanGetNum(1), 28);
}

} // namespace
} // namespace game
