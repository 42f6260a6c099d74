/*
 * Checks what the game resets, counts down or ends as time passes, mostly across restarts. A test
 * prepares a save with preset() or an earlierRun(), sets the clocks, starts the game and reads
 * GameBean or Prefs. Device and host clocks can be set apart, because the daily counters are
 * divided between them.
 */
#include "support/state_test.h"

namespace game {
namespace {

using testing::Each;
using testing::Values;

class CalendarTest : public test::StateTest {
protected:
    /// A run late on 10 March that uses up everything that a day allows.
    void useUpTheDay() {
        setDeviceTime("2026-03-10T23:58:00");
        earlierRun([&] {
            start();
            GameBean::adOpenValues = GameBean::clickShopTodayCount = GameBean::awheelGetAwradsCount = 5;
            GameBean::watchVideoGetPropNum = GameBean::watchVideoWinNum = GameBean::signDay = 3;
            // This cooldown ends at about 00:03 on 11 March, so a start at midnight finds it over
            // only if the new day has cleared it.
            GameBean::adCdTime = DateTime::now() + TimeSpan::fromMinutes(5);
            GameBean::showChaozhiLibaoState = PackState::over;
            GameBean::isFirstShowChaozhi = GameBean::isSignToDay = true;
            GameBean::signTime = DateTime::now();
            GameBean::isOpenGambling = WheelState::opened;
            GameBean::saveWatchVideoWinNum();
        });
    }

    void presetWonLevels(int count) {
        // The shop has 40 levels: the first count get one star and the rest none, so count is the
        // number of levels won.
        std::vector<int> stars(40);
        std::fill_n(stars.begin(), count, 1);
        preset("shopBeans", Json::array({{{"shopState", 1}, {"level_stars", stars}}}).dump());
    }
};

// A restart after the day was used up, with the reset expected of each group: the market's follows
// the device date, the game day's the host date.
struct NewDay {
    const char* deviceTime;
    const char* hostTime;
    bool isMarketReset;
    bool isGameDayReset;
    int signDay;
};

class DailyResetTest : public CalendarTest, public testing::WithParamInterface<NewDay> {};

TEST_P(DailyResetTest, EachCounterFollowsItsOwnClock) {
    const NewDay& day = GetParam();
    useUpTheDay();
    setDeviceTime(day.deviceTime);
    setHostTime(day.hostTime);
    start();

    // Each condition is true once its value has been reset, so all five have to match the one flag
    // and a partial reset fails.
    EXPECT_THAT((std::array{GameBean::adOpenValues == 0, GameBean::clickShopTodayCount == 0,
                            GameBean::adCdTime <= DateTime::now(), !GameBean::isFirstShowChaozhi,
                            GameBean::showChaozhiLibaoState == PackState::notOffered}),
                Each(day.isMarketReset));
    EXPECT_THAT(
        (std::array{!GameBean::isSignToDay, GameBean::watchVideoGetPropNum == 0, GameBean::watchVideoWinNum == 0,
                    GameBean::awheelGetAwradsCount == 0, GameBean::isOpenGambling == WheelState::known}),
        Each(day.isGameDayReset));
    EXPECT_EQ(GameBean::signDay, day.signDay);
}

// The last sign-in was on 10 March. The whole of the 11th still continues the chain of 3, while
// the first moment of the 12th, with a day missed, ends it at 0. Clocks set back to the 9th reset
// nothing.
INSTANTIATE_TEST_SUITE_P(Restarts, DailyResetTest,
                         Values(NewDay{"2026-03-10T23:59:59", "2026-03-10T23:59:59", false, false, 3},
                                NewDay{"2026-03-11T00:00:00", "2026-03-10T23:59:59", true, false, 3},
                                NewDay{"2026-03-10T23:59:59", "2026-03-11T00:00:00", false, true, 3},
                                NewDay{"2026-03-11T23:59:59", "2026-03-11T23:59:59", true, true, 3},
                                NewDay{"2026-03-12T00:00:00", "2026-03-12T00:00:00", true, true, 0},
                                NewDay{"2026-03-09T12:00:00", "2026-03-09T12:00:00", false, false, 3}));

TEST_F(CalendarTest, YesterdaysLevelVideosDoNotComeBackAfterSigningIn) {
    useUpTheDay();
    setDeviceTime("2026-03-11T09:00:00");
    earlierRun([&] {
        start();
        // The sign-in moves the stored date to the new day, so the last run sees no change of day;
        // the count must already have been cleared for good in this one.
        GameBean::signTime = DateTime::now();
    });
    start();

    EXPECT_EQ(GameBean::watchVideoWinNum, 0);
}

TEST_F(CalendarTest, ASuperValuePackOnOfferOutlivesMidnightAndThenRunsOut) {
    preset("showChaozhiLibaoState", 0);
    preset("isFirstShowChaozhi", 1);
    preset("chaozhiLibaoTime", ticksAt("2026-03-10T12:00:20"));
    boot();
    EXPECT_TRUE(isShown("valuePack"));

    // The offer ends at 12:00:20, and this wait takes the clock past it; the stored state then
    // changes from 0 to 1.
    wait(22);
    EXPECT_FALSE(isShown("valuePack"));
    EXPECT_EQ(Prefs::getInt("showChaozhiLibaoState"), 1);
}

struct SevenDays {
    const char* boughtAt;
    int daysAtStart;
    int daysSoonAfter;
};

class SevenDayPackTest : public CalendarTest, public testing::WithParamInterface<SevenDays> {};

TEST_P(SevenDayPackTest, CatchesUpOrCountsDownToTheNextDay) {
    preset("isBuy7Day", 1);
    preset("gemsDay", 2);
    preset("buyTime", ticksAt(GetParam().boughtAt));
    // This fits the preset gemsDay of 2, whose next change is due two days after the purchase.
    preset("nextTime", std::to_string((timeAt(GetParam().boughtAt) + TimeSpan::fromDays(2)).ticks));
    start();
    EXPECT_EQ(GameBean::gemsDay, GetParam().daysAtStart);

    wait(5);
    EXPECT_EQ(GameBean::gemsDay, GetParam().daysSoonAfter);
}

// Runs begin at noon on 10 March. Bought at 12:00:03 on the 8th, the pack reaches day 3 during the
// wait. Bought at 07:00 on the 7th, three full days have passed, so start-up goes straight from 2
// to 4. After twenty days the count stops at 7.
INSTANTIATE_TEST_SUITE_P(Restarts, SevenDayPackTest,
                         Values(SevenDays{"2026-03-08T12:00:03", 2, 3}, SevenDays{"2026-03-07T07:00:00", 4, 4},
                                SevenDays{"2026-02-18T12:00:00", 7, 7}));

struct SaleStart {
    const char* now;
    /// Null when no window opens.
    const char* end;
    // Ten is enough for a sale; the case with 9 gets none, even at noon on a Tuesday.
    int wonLevels = 10;
};

class SaleWindowTest : public CalendarTest, public testing::WithParamInterface<SaleStart> {};

// The cases show one window from Saturday 10:00 to Sunday 22:00 and another that closes on Tuesday
// at 22:00, the closing moment being outside. A start at 23:59:30 keeps its seconds, so its end is
// 22:00:30, which is 22 hours and 1 minute later.
TEST_P(SaleWindowTest, OpensOnlyInItsHours) {
    const SaleStart& sale = GetParam();
    presetWonLevels(sale.wonLevels);
    setDeviceTime(sale.now);
    start();

    ASSERT_EQ(GameBean::showTehuiLibaoState, sale.end != nullptr);
    if (sale.end) {
        EXPECT_EQ(GameBean::tehuiLibaoTime.toString(), sale.end);
    }
}

// 7 March 2026 is a Saturday.
INSTANTIATE_TEST_SUITE_P(Starts, SaleWindowTest,
                         Values(SaleStart{"2026-03-07T09:59:59"},
                                SaleStart{"2026-03-07T10:00:00", "2026-03-08 22:00:00"},
                                SaleStart{"2026-03-07T23:59:30", "2026-03-08 22:00:30"},
                                SaleStart{"2026-03-08T00:00:00", "2026-03-08 22:00:00"},
                                SaleStart{"2026-03-08T22:00:00"}, SaleStart{"2026-03-09T12:00:00"},
                                SaleStart{"2026-03-10T09:59:59"},
                                SaleStart{"2026-03-10T21:59:00", "2026-03-10 22:00:00"},
                                SaleStart{"2026-03-10T22:00:00"}, SaleStart{"2026-03-10T12:00:00", nullptr, 9}));

TEST_F(CalendarTest, ASaleRemembersWhatWasBoughtUntilItEnds) {
    presetWonLevels(10);
    earlierRun([&] {
        start();
        GameBean::isBuytehuiItem[2] = true;
    });
    // This is the last second of the window, so the purchase from the earlier run must still be
    // known.
    setDeviceTime("2026-03-10T21:59:59");
    earlierRun([&] {
        start();
        EXPECT_TRUE(GameBean::isBuytehuiItem[2]);
    });
    // The window closed between the two runs, so this start has to clear both the sale and the
    // purchase in the stored values.
    setDeviceTime("2026-03-10T22:00:01");
    start();

    EXPECT_EQ(Prefs::getInt("showTehuiLibaoState"), 0);
    EXPECT_EQ(Prefs::getInt("isBuytehuiItem2"), 0);
}

} // namespace
} // namespace game
