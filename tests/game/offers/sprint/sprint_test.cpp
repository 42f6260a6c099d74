/*
 * Runs the sprint event against a host clock: progress towards the day's goal opens boxes, and
 * midnight brings the next goal until the last day ends. Tests set the host time before the game
 * starts, feed progress through updateChongciProgress and read it back from the panel, the
 * manager's static fields or Prefs. progress_chongci is the index of the current row in
 * chongciData, and progress_num is the amount reached on it. Waiting moves the event's clock too,
 * which the midnight tests rely on.
 */
#include "../market_test.h"
#include "game/foundation/data/game_data.h"
#include "game/lobby/restaurant_test.h"
#include "game/offers/sprint/activity_chongci_manager.h"
#include "support/seen_objects.h"

namespace game {
namespace {

using Manager = ActivityChongciManager;

class Sprint : public test::MarketTest {
protected:
    void openPanelAt(std::string_view time) {
        setHostTime(time);
        enterLobby();
        openPanel();
    }

    void openPanel() {
        Manager::instance->showChongci();
        wait(0.4);
    }

    static std::string clipOf(std::string_view box) { return find(box).require<Animator>().clip(); }
};

TEST_F(Sprint, IsClosedTodayAndKeepsWhatWasStored) {
    preset("progress_num", 7);
    preset("progress_chongci", 99);
    enterLobby();
    // With no event running, the call leaves the stored 7 as it was, while the stored index 99 has
    // been brought down to 5, the row of the last day.
    Manager::updateChongciProgress(SprintGoal::takings, 5);
    EXPECT_EQ(Prefs::getInt("progress_num"), 7);
    EXPECT_EQ(Manager::progress_chongci, 5);
}

TEST_F(Sprint, ThePanelSaysGoalAndTimeInItsOwnWordsInEnglish) {
    setHostTime("1020-06-03T12:00:00");
    enterLobby();
    GameBean::gameLanguage = Language::english;
    openPanel();
    shot("sprint-english");
    const ChongCiData& goal = Manager::chongciData.at(0);
    EXPECT_EQ(textOf("p_chongci/goal"), "目标：" + goal.infor_en);
    // Noon to midnight is twelve hours, but opening the panel has already used part of a second,
    // so the whole minutes left make 11 hours and 59.
    EXPECT_EQ(textOf("p_chongci/time/value"), "11小时59分钟");
}

TEST_F(Sprint, ABoxOpensAtItsThresholdAndOnlyOnce) {
    earlierRun([&] {
        openPanelAt("1020-06-03T12:00:00");
        back();
        // The day asks for paying guests, so the 500 of tips must not count: the panel later reads
        // 60, not 560.
        Manager::updateChongciProgress(SprintGoal::tips, 500);
        Manager::updateChongciProgress(SprintGoal::payingGuests, 60);
        openPanel();
        EXPECT_EQ(clipOf("race/box1"), "tishi");
        EXPECT_EQ(clipOf("race/box2"), "idle_close");
        take("race/box1");
    });
    openPanelAt("1020-06-03T18:00:00");
    EXPECT_EQ(clipOf("race/box1"), "idle_open");
    // The box was emptied in the earlier run, so taking it again must leave the gold at a single
    // reward of 500.
    take("race/box1");
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + 500);
    EXPECT_EQ(textOf("p_chongci/progress"), "60");

    click("ActivityChongciManager.openLevel");
    waitForScene("ShopInforHUD");
    EXPECT_FALSE(isShown("p_chongci"));
}

TEST_F(Sprint, AClosedBoxTellsItsRewardsForThreeSecondsFromTheLastTap) {
    openPanelAt("1020-06-03T12:00:00");
    tap("race/box1");
    wait(2);
    tap("race/box2");
    // This is 4.8 seconds after the first tap but 2.8 after the second, so the tip still shows;
    // 0.4 more makes 3.2 and it is gone.
    wait(2.8);
    EXPECT_EQ(textOf("race/tip/held1"), "x5");
    EXPECT_FALSE(isShown("race/tip/held2"));
    wait(0.4);
    EXPECT_FALSE(isShown("race/tip"));
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds);
}

TEST_F(Sprint, EachBoxsTipStaysInsideTheRiverAndPointsAtItsBox) {
    // The last day's third box holds the most kinds of reward.
    openPanelAt("1020-06-08T12:00:00");
    for (int box = 0; box < 3; ++box) {
        tap(fmt::format("race/box{}", box));
        wait(0.6);
        const std::vector<test::Seen> all = test::seenObjects();
        // Gives the box of the first object seen under the path, or an empty Rect when there is
        // none.
        const auto boxOf = [&](std::string_view path) {
            const auto found = std::ranges::find_if(all, [&](const test::Seen& seen) { return seen.isUnder(path); });
            return found == all.end() ? engine::Rect{} : found->box;
        };
        const engine::Rect river = boxOf("river/view");
        for (const test::Seen& part : test::drawnUnder(all, "race/tip")) {
            // A part lies wholly inside the river when cutting it to the river leaves it
            // unchanged.
            EXPECT_EQ(part.box.intersection(river), part.box) << part.path << " of box " << box;
            for (const test::Seen& goal : test::drawnUnder(all, "goalCard"))
                EXPECT_FALSE(test::overlap(part.box, goal.box)) << part.path << " covers " << goal.path;
        }
        const engine::Rect tapped = boxOf(fmt::format("race/box{}", box));
        const float tail = boxOf("tip/bubble/tail").centre().x;
        EXPECT_TRUE(tail > tapped.min.x && tail < tapped.max.x) << "the tail misses box " << box;
    }
}

TEST_F(Sprint, TimePlayedCountsItselfAndMidnightBringsTheNextGoal) {
    preset("progress_chongci", 4);
    preset("progress_num", 3700);
    preset("chongciAwarde1State", 1);
    openPanelAt("1020-06-07T23:59:00");
    // 3700 seconds are 61 full minutes, shown as 01:01. Half a minute later the count has passed
    // 3720, which is 01:02, and 32 seconds more cross midnight.
    EXPECT_EQ(textOf("p_chongci/progress"), "01:01");
    EXPECT_EQ(textOf("p_chongci/need2"), "3");
    wait(30);
    EXPECT_EQ(textOf("p_chongci/progress"), "01:02");
    wait(32);
    EXPECT_FALSE(isShown("p_chongci"));
    EXPECT_EQ(Prefs::getInt("progress_chongci"), 5);
    EXPECT_EQ(Prefs::getInt("progress_num"), 0);
    EXPECT_EQ(Prefs::getInt("chongciAwarde1State"), 0);
}

TEST_F(Sprint, TheLastMidnightEndsTheEvent) {
    openPanelAt("1020-06-08T23:59:00");
    wait(62);
    // A copy taken after the end; the same value three seconds later shows that the countdown has
    // stopped.
    const TimeSpan left = Manager::activityEndTime;
    wait(3);
    Manager::updateChongciProgress(SprintGoal::takings, 5);
    EXPECT_EQ(Manager::progress_num, 0);
    EXPECT_EQ(Manager::activityEndTime, left);
}

using SprintUpgrades = test::RestaurantTest;

TEST_F(SprintUpgrades, AnUpgradeBoughtInARestaurantCountsOnADayThatAsksForUpgrades) {
    setHostTime("1020-06-03T12:00:00");
    bootHavingWon(3);
    // No day of the table asks for upgrades.
    Manager::chongciData.at(Manager::progress_chongci).type = SprintGoal::upgrades;
    const int before = Manager::progress_num;
    enterTruck();
    open("ShopInforControl.showUpgrade(true)");
    setPurse(GameData::findItem("0_1")->upgradePrices[0].golds, 0);
    tap("item_0_1/upgrade");
    EXPECT_EQ(Manager::progress_num, before + 1);
    EXPECT_EQ(Prefs::getInt("progress_num"), before + 1);
}

} // namespace
} // namespace game
