/*
 * Drives the week of daily sign-ins by moving the device's date and booting the game, then checks
 * what a claim pays and which cell comes next. Tests either claim day by day in earlier runs,
 * whose saves carry over, or start from a preset claim. A video that doubles the gold finishes
 * some time after its click, so a plain claim can come in between.
 */
#include "game/foundation/player/game_bean.h"
#include "game/lobby/popups/get_res_control.h"
#include "support/game_test.h"

namespace game {
namespace {

class DailySignIn : public test::GameTest {
protected:
    DailySignIn() { set("isShowGuide", "false"); }

    void arriveOn(int dayOfMarch) {
        setDeviceTime(fmt::format("2026-03-{:02}T12:00:00", dayOfMarch));
        boot();
        wait(0.6);
    }

    // The claim is stamped 23:59 on the 9th, so noon on the 9th is still the same day, the 10th is
    // the next day though only twelve hours on, and the 11th has missed one.
    void presetYesterdaysClaim(int nextCell) {
        preset("signDay", nextCell);
        preset("isSignToDay", 1);
        preset("signTime", std::to_string(DateTime::of(2026, 3, 9, 23, 59).ticks));
    }

    void claim() { click("SignInMananger.getRewards(false)"); }
};

TEST_F(DailySignIn, AWeekOfVisitsPaysEveryCellAndThenStartsOver) {
    for (int cell = 0; cell < 7; ++cell) {
        earlierRun([&] {
            arriveOn(1 + cell);
            EXPECT_TRUE(isShown(fmt::format("day{}/shine", cell)));
            claim();
        });
    }
    arriveOn(8);
    // Seven claims give only five amounts of gold, because some cells pay other things, such as
    // the gems of day4.
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + 200 + 400 + 800 + 1200 + 2000);
    EXPECT_TRUE(isShown("day0/shine"));
    EXPECT_FALSE(isShown("week/claimed"));
}

TEST_F(DailySignIn, StaysAwayOnTheDayOfAClaimAndStartsOverAfterAMissedDay) {
    presetYesterdaysClaim(3);
    earlierRun([&] {
        arriveOn(9);
        EXPECT_FALSE(isShown("p_sign"));
    });
    arriveOn(11);
    EXPECT_TRUE(isShown("day0/shine"));
}

TEST_F(DailySignIn, ShowsTheWeekAndOnlyAClaimClosesIt) {
    presetYesterdaysClaim(4);
    useHost();
    arriveOn(10);
    EXPECT_TRUE(isShown("day3/claimed"));
    EXPECT_FALSE(isShown("day3/amount0"));
    EXPECT_EQ(textOf("day4/amount0"), "x5");
    EXPECT_TRUE(isShown("day5/tomorrow"));
    EXPECT_TRUE(isShown("day6/lock"));
    EXPECT_FALSE(isShown("doubleClaim")) << "gems are never doubled";
    back();
    ASSERT_TRUE(isShown("p_sign"));

    const int gems = GameBean::playerGems;
    claim();
    EXPECT_EQ(Prefs::getInt("playerGems"), gems + 5);
    EXPECT_EQ(Prefs::getInt("signDay"), 5);
    waitUntil([] { return !GetResControl::instance->isShowing(); });
    EXPECT_TRUE(canReach(find("offers/gifts")));
}

TEST_F(DailySignIn, AVideoDoublesTheGold) {
    useHost();
    arriveOn(10);
    click("SignInMananger.getDoubleGold");
    EXPECT_TRUE(isShown("p_sign"));
    wait(1.5);
    EXPECT_FALSE(isShown("p_sign"));
    // Day0 pays 200 gold, which the finished video makes 400.
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + 400);
}

TEST_F(DailySignIn, AVideoThatEndsAfterThePlainClaimPaysNothing) {
    useHost();
    arriveOn(10);
    click("SignInMananger.getDoubleGold");
    claim();
    wait(1.5);
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + 200);
    EXPECT_EQ(GameBean::signDay, 1);
}

} // namespace
} // namespace game
