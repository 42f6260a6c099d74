/*
 * Follows goal rows through claimable, claimed and reopened states, both for a restaurant's tasks
 * and for the lobby's achievements. Progress is set through TaskShop, the panel is opened to show
 * it, and a claim is checked against the purse, the order of the rows and the tab's mark. Runs
 * inside earlierRun show that claims survive a restart.
 */
#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/restaurant_test.h"

namespace test {
namespace {

using namespace game;

using GoalRows = RestaurantTest;

TEST_F(GoalRows, ATaskRisesToTheTopPaysOnceAndSinks) {
    earlierRun([this] {
        bootHavingWon(2);
        enterTruck();
        const TaskShopData& task = TaskShop::taskShopData[0][16];
        EXPECT_FALSE(isShown("taskTab/dot"));
        // One update is enough to make this task claimable, so the tab counts 1.
        TaskShop::updateChapterTask("0_16");
        EXPECT_EQ(textOf("taskTab/count"), "1");

        open("ShopInforControl.showTask");
        // The reference is used again after the claim, so the row has to be moved among its
        // siblings and not replaced.
        Object& row = find("goal_0_16");
        EXPECT_EQ(row.siblingIndex(), 0);
        click("GoalRow.getAwards");
        EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + task.awards_gold);
        EXPECT_EQ(GameBean::playerExp, task.awards_exp);
        // The gold paid by the task also counts towards this achievement.
        EXPECT_EQ(TaskShop::taskAchievementBeanList.at("task_44").value, task.awards_gold);
        EXPECT_EQ(row.siblingIndex(), row.parent()->childCount() - 1);
        EXPECT_FALSE(isShown("goal_0_16/claim"));
        EXPECT_FALSE(isShown("taskTab/dot"));
    });
    boot();
    EXPECT_EQ(TaskShop::taskShopMissionBeanList.at("0_16").state, TaskState::claimed);
}

TEST_F(GoalRows, AClaimedTaskMadeClaimableAgainKeepsItsClaimedMark) {
    bootHavingWon(2);
    enterTruck();
    TaskShop::updateChapterTask("0_16");
    open("ShopInforControl.showTask");
    click("GoalRow.getAwards");
    // As the editor's switch that makes every goal claimable does.
    TaskShop::taskShopMissionBeanList.at("0_16").state = TaskState::claimable;
    back();
    // Closing and reopening the list makes the row show the state that was changed behind its
    // back. The claim button returns while the mark of the earlier claim remains.
    open("ShopInforControl.showTask");
    EXPECT_TRUE(isShown("goal_0_16/claim"));
    EXPECT_TRUE(isShown("goal_0_16/done"));
}

TEST_F(GoalRows, TheWelcomeGiftShowsAFullBarAndItsClaimClearsTheLobbysMark) {
    earlierRun([this] {
        enterLobby();
        EXPECT_TRUE(isShown("achievements/dot"));
        open("LobbyControl.showAchievement");
        EXPECT_EQ(find("goal_task_0/fill").require<Image>().fill(), 1);
        tap("goal_task_0/claim");
        EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + TaskShop::taskAchievementData[0].awards_gold);
        EXPECT_FALSE(isShown("achievements/dot"));
    });
    enterLobby();
    // Set before the panel opens, so that the rows are filled in English; index 1 of the names is
    // the English one.
    GameBean::gameLanguage = Language::english;
    TaskShop::taskAchievementBeanList.at("task_1").value = 15;
    open("LobbyControl.showAchievement");
    EXPECT_TRUE(isShown("goal_task_0/done"));
    EXPECT_EQ(textOf("goal_task_1/goalName"), TaskShop::taskAchievementData[1].name[1]);
    // The count is shown as it stands and is not capped at the goal of 1.
    EXPECT_EQ(textOf("goal_task_1/fraction"), "15/1");
}

} // namespace
} // namespace test
