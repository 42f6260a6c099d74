/*
 * Drives the waiter panel through the tutorial-free lobby fixture, setting the purse or the clock
 * and then tapping as a player would. The first test follows hiring until nothing is left to hire;
 * the second follows the earnings across midnight and into another run.
 */
#include "game/lobby/restaurant_test.h"

namespace test {
namespace {

using namespace game;

using Waiters = RestaurantTest;

TEST_F(Waiters, TheyAreHiredInTurnForGemsAsTheirLevelsAreWon) {
    bootHavingWon(15);
    enterTruck();
    const auto& waiters = truck().shopData->waiterDataList;
    open("ShopInforControl.showWaiter");
    // One gem short of the price, so the tap must open the shortage window and hire nobody.
    setPurse(0, waiters[0].priceGems - 1);
    tap("hire");
    EXPECT_TRUE(isShown("notEnoughGems"));
    EXPECT_EQ(truck().haveWaiterNum, 0);
    back();
    wait(0.4);

    setPurse(0, waiters[0].priceGems);
    tap("hire");
    EXPECT_EQ(GameBean::playerGems, 0);
    EXPECT_EQ(textOf("staff/hired"), "1/4");
    EXPECT_EQ(textOf("staff/bonus"), fmt::format("收益 +{}%", waiters[0].plusEarningsGolds));
    EXPECT_FALSE(isUsable("hire"));

    // Fifteen won levels allow one hire only; with the truck's levels all at three stars, the
    // other three follow in a row.
    truck().setLevelAll3Star();
    setPurse(0, 1000);
    for (int i = 0; i < 3; ++i)
        tap("hire");
    EXPECT_FALSE(isShown("hire"));
    EXPECT_TRUE(isShown("staff/complete"));
}

TEST_F(Waiters, ThePayoutComesAtMidnightAndIsPaidOnce) {
    setDeviceTime("2026-12-28T23:59:30");
    earlierRun([this] {
        bootHavingWon(20);
        enterTruck();
        EXPECT_TRUE(isShown("summary/waiting"));
        EXPECT_FALSE(isUsable("summary/collect"));

        // 23:59:30 plus 30 seconds is exactly midnight, when waiting gives way to collecting.
        wait(30);
        EXPECT_FALSE(isShown("summary/waiting"));
        tap("summary/collect");
        EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + truck().getEarnings());
        open("ShopInforControl.showWaiter");
        EXPECT_FALSE(isUsable("income/collect"));
    });

    setDeviceTime("2026-12-29T00:01:00");
    boot();
    EXPECT_GT(GameBean::playerGolds, GameBean::startingGolds);
    // After the payout on the 29th, the next one is due at the midnight that begins the 30th.
    EXPECT_EQ(truck().earningsTime, DateTime::of(2026, 12, 30));
}

} // namespace
} // namespace test
