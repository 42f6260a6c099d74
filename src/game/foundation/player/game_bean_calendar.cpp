// What the passing of time does to the player's state: the daily resets, and the timers of its groups.

#include "game/foundation/player/calendar.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/ui/interface_hub.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

enum Weekday { sunday = 0, tuesday = 2, saturday = 6 };

/// A part of the week in which the sale opens, up to but not including `toHour`.
struct SaleHours {
    Weekday day;
    int fromHour;
    int toHour;
    /// How many days later the window closes.
    int daysToEnd;
};

constexpr int saleClosingHour = 22;
constexpr auto saleHours = std::to_array<SaleHours>({
    {saturday, 10, 24, 1},
    {sunday, 0, saleClosingHour, 0},
    {tuesday, 10, saleClosingHour, 0},
});
constexpr int levelsBeforeSales = 10;

/// From the first of a window's hours to the closing time of its last day.
constexpr TimeSpan longestSale() {
    int hours = 0;
    for (const SaleHours& each : saleHours)
        hours = std::max(hours, each.daysToEnd * 24 + saleClosingHour - each.fromHour);
    return TimeSpan::fromHours(hours);
}

constexpr TimeSpan freeGemsCoolDownTime = TimeSpan::fromMinutes(5);
constexpr TimeSpan newbiePackTime = TimeSpan::fromHours(30);
constexpr TimeSpan superValuePackTime = TimeSpan::fromHours(11);
constexpr TimeSpan wheelVideoCoolDownTime = TimeSpan::fromHours(3);

DateTime deviceClock() {
    return DateTime::now();
}

DateTime gameClock() {
    return FrameworkInit::nowTime;
}

/// When a sale window that opens now would end; none outside the sale hours.
std::optional<DateTime> saleEnd(DateTime now) {
    for (const SaleHours& hours : saleHours) {
        if (now.dayOfWeek() == hours.day && now.hour() >= hours.fromHour && now.hour() < hours.toHour) {
            return now + TimeSpan::fromDays(hours.daysToEnd) + TimeSpan::fromHours(saleClosingHour - now.hour()) -
                   TimeSpan::fromMinutes(now.minute());
        }
    }
    return std::nullopt;
}

// A reset that changes a value saves it at once: the stamp that ends the old day may reach the disk without it.

void resetMarket() {
    GameBean::adOpenValues = 0;
    GameBean::adCdTime = DateTime::now();
    if (std::exchange(GameBean::clickShopTodayCount, 0) != 0)
        GameBean::savePlayerData();

    const bool wasOffered = GameBean::showChaozhiLibaoState == PackState::over || GameBean::isFirstShowChaozhi;
    if (wasOffered && GameBean::showChaozhiLibaoState != PackState::onOffer) {
        GameBean::showChaozhiLibaoState = PackState::notOffered;
        GameBean::isFirstShowChaozhi = false;
        GameBean::saveChaozhiLibao();
    }
}

void resetSignIn(bool missedADay) {
    GameBean::isSignToDay = false;
    if (missedADay)
        GameBean::signDay = 0;
    if (std::exchange(GameBean::watchVideoGetPropNum, 0) != 0)
        GameBean::savePlayerData();
    if (std::exchange(GameBean::watchVideoWinNum, 0) != 0)
        GameBean::saveWatchVideoWinNum();
}

void resetWheel() {
    if (GameBean::isOpenGambling == WheelState::opened)
        GameBean::isOpenGambling = WheelState::known;
    GameBean::awheelGetAwradsCount = 0;
}

} // namespace

void GameBean::applyDailyResets() {
    if (daysBetween(time_ad, DateTime::now()) >= 1)
        resetMarket();
    if (const int days = daysBetween(signTime, FrameworkInit::nowTime); days >= 1)
        resetSignIn(days > 1);
    if (daysBetween(awheelTime, FrameworkInit::nowTime) >= 1)
        resetWheel();

    awheelTime = DateTime::now();
    saveAwheelData();
    InterfaceHub::restartDailyTimers.raise();
    saveAdValuesData();
}

void GameBean::catchUp7Day() {
    if (!isBuy7Day)
        return;
    const int daysReached = (FrameworkInit::nowTime - buyTime).days() + 1;
    if (gemsDay < daysReached) {
        gemsDay = std::min(daysReached, packDayCount);
        // Whatever shows the pack already must show the days that it has gained.
        InterfaceHub::updateUI();
    } else if (nextTime > FrameworkInit::nowTime)
        InterfaceHub::restartSevenDayTimer.raise();
}

void GameBean::logicTehuiTime() {
    if (getShopBean(0).getOpenProgress() < levelsBeforeSales)
        return;

    if (showTehuiLibaoState) {
        if (saleTimer().left() < TimeSpan{}) {
            showTehuiLibaoState = false;
            isBuytehuiItem = {};
            saveLibaoData();
        }
        return;
    }

    isBuytehuiItem = {};
    if (const auto end = saleEnd(DateTime::now())) {
        showTehuiLibaoState = true;
        tehuiLibaoTime = *end;
    }
}

SavedTimer GameBean::freeGemsCoolDown() {
    return {adCdTime, freeGemsCoolDownTime, deviceClock, saveAdValuesData};
}

SavedTimer GameBean::newbiePackTimer() {
    return {xinshouLibaoTime, newbiePackTime, deviceClock, saveXinshouLibao};
}

SavedTimer GameBean::superValuePackTimer() {
    return {chaozhiLibaoTime, superValuePackTime, deviceClock, saveChaozhiLibao};
}

SavedTimer GameBean::saleTimer() {
    return {tehuiLibaoTime, longestSale(), deviceClock, saveLibaoData};
}

SavedTimer GameBean::nextDayTimer() {
    return {nextTime, TimeSpan::fromDays(1), deviceClock, save7Day};
}

SavedTimer GameBean::wheelVideoCoolDown() {
    return {awheelTimeCountDown, wheelVideoCoolDownTime, gameClock, saveAwheelData};
}

} // namespace game
