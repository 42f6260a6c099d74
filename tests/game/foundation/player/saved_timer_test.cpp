/*
 * Checks that timers saved under a clock running a year ahead do not keep the player waiting for a
 * year. Each test presets end times far in the future, enters the lobby or the truck under today's
 * clock, and expects the remaining time to be cut to the timer's own full length or to the next
 * midnight. The shortened end must also reach the save, or the long wait would be back at the next
 * start.
 */
#include "game/foundation/ui/countdown_text.h"
#include "game/lobby/restaurant_test.h"

namespace test {
namespace {

using namespace game;

/// A player whose clock was set a year ahead, and is now back: every timer started then ends a year from today.
class ClockSetBack : public RestaurantTest {
protected:
    static constexpr std::string_view yearAhead = "2027-12-28T12:00:00";
};

TEST_F(ClockSetBack, EveryTimerRunsItsOwnLengthAtMostAndSavesItsNewEnd) {
    struct Case {
        const char* key;
        std::string_view label;
        std::string_view shows;
        // A reference to the game's static, so the checks read the end as it stands after the
        // lobby has opened, although the list is built before that.
        const engine::DateTime& end;
        TimeSpan length;
    };
    const std::vector<Case> cases = {
        {"xinshouLibaoTime", "newbiePack/time", "30:00:00", GameBean::xinshouLibaoTime, TimeSpan::fromHours(30)},
        {"chaozhiLibaoTime", "valuePack/time", "11:00:00", GameBean::chaozhiLibaoTime, TimeSpan::fromHours(11)},
        {"tehuiLibaoTime", "sale/time", "36:00:00", GameBean::tehuiLibaoTime, TimeSpan::fromHours(36)},
        {"adCdTime", "gemPage/coolDown", "00:05:00", GameBean::adCdTime, TimeSpan::fromMinutes(5)},
    };
    for (const Case& each : cases)
        preset(each.key, ticksAt(yearAhead));
    // The stamp of the free gems' day came from the same clock.
    preset("time_ad", ticksAt(yearAhead));
    preset("showXinshouLibaoState", 0);
    preset("showChaozhiLibaoState", 0);
    preset("showTehuiLibaoState", 1);
    enterLobby();
    open("ResourceUiControl.onClick_showMarket(1)");

    // Taken after the lobby has opened, so an end cut to the full length at any moment before this
    // cannot lie beyond now + length.
    const DateTime now = DateTime::now();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        // Both texts are as long, and the earlier time reads less.
        EXPECT_LE(textOf(each.label), each.shows);
        // Allows five seconds for getting here: the 30-hour pack must show more than 29:59:55 and
        // at most 30:00:00.
        EXPECT_GT(textOf(each.label), hoursMinutesSeconds(each.length - TimeSpan::fromSeconds(5)));
        EXPECT_LE(each.end, now + each.length);
        EXPECT_EQ(Prefs::getString(each.key), std::to_string(each.end.ticks));
    }
    // 300 seconds are the full five minutes of the advert's pause, so its label must be gone by
    // then.
    wait(300);
    EXPECT_FALSE(isShown("gemPage/coolDown"));
}

TEST_F(ClockSetBack, TheWheelsVideoCoolsDownForThreeHoursAtMost) {
    setHostTime(today);
    preset("awheelTimeCountDown", ticksAt(yearAhead));
    enterLobby();
    open("LobbyControl.showAwheel");
    EXPECT_EQ(textOf("video/time"), "03:00:00");
    const DateTime saved{std::stoll(Prefs::getString("awheelTimeCountDown"))};
    EXPECT_EQ(saved, GameBean::awheelTimeCountDown);
    // The cut is made some time after the host's time was set, which the extra five seconds allow
    // for.
    EXPECT_LT(saved, timeAt(today) + TimeSpan::fromHours(3) + TimeSpan::fromSeconds(5));
}

TEST_F(ClockSetBack, APayoutCollectedAYearAheadComesAtTheNextMidnight) {
    setDeviceTime("2027-12-28T23:59:30");
    preset("signTime", ticksAt("2027-12-28T23:59:30"));
    // The 30 seconds carry this run past midnight, so the payout is collected there and the next
    // one falls due on a day a year ahead.
    earlierRun([this] {
        bootHavingWon(20);
        enterTruck();
        wait(30);
        tap("summary/collect");
    });

    setDeviceTime("2026-12-28T23:59:00");
    bootHavingWon(20);
    enterTruck();
    EXPECT_TRUE(isShown("summary/waiting"));
    // From 23:59:00 a minute reaches today's midnight, when the payout must be ready in spite of
    // the far later date saved.
    wait(60);
    EXPECT_TRUE(isUsable("summary/collect"));
}

} // namespace
} // namespace test
