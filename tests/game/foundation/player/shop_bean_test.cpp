/*
 * Checks the record of a single restaurant: stars and wins per level, the daily payout, hired
 * waiters and the decorations drawn from its upgrade levels. Most tests change a record through
 * its own methods and read the results back. GameBean::getShopBean() without an argument depends
 * on shared state, namely the selected restaurant or the running challenge, so that state is set
 * first.
 */
#include "game/offers/challenge/activity_mananger.h"
#include "support/state_test.h"

namespace game {
namespace {

using RestaurantRecordTest = test::StateTest;

TEST_F(RestaurantRecordTest, KeepsTheBestStarsAndCountsEveryWin) {
    start();
    ShopBean& shop = GameBean::getShopBean();
    GameBean::setSelectLevel(0, 4);
    shop.setLevelStar(3);
    shop.setLevelStar(2);
    GameBean::setSelectLevel(0, 1);
    shop.setLevelStar(1);
    // Fills only those of the first three levels that have no stars: levels 0 and 2 get 3, and
    // level 1 keeps the 1 it won. With level 4 that makes three levels with three stars.
    shop.setLevelOpenStar(3);

    EXPECT_THAT(std::span(shop.level_stars).first(6), testing::ElementsAre(3, 1, 3, 0, 3, 0));
    EXPECT_EQ(shop.level_complete[4], 2);
    EXPECT_EQ(shop.getOpenProgress(), 4);
    EXPECT_EQ(shop.get3StarCount(), 3);
}

TEST_F(RestaurantRecordTest, AChallengeUsesItsOwnRecordWithEverythingUnlocked) {
    start();
    ActivityMananger::activity_shopBean.assign(10, ShopBean(1));
    ActivityMananger::progress_chapter = 1;
    ActivityMananger::progress_level = 2;
    ActivityMananger::isPlayActivityMode = true;

    // Chapter 1 and level 2 lead to index 7, in line with five levels to a chapter: 1 * 5 + 2.
    // Comparing addresses shows that the record itself is handed out, not a copy.
    EXPECT_EQ(&GameBean::getShopBean(), &ActivityMananger::activity_shopBean[7]);
    EXPECT_EQ(GameBean::getShopBean().getOpenProgress(), 100);
}

TEST_F(RestaurantRecordTest, ThePayoutIsReadyAtMidnightOnceThereAreStars) {
    setDeviceTime("2026-03-10T23:59:58");
    start();
    ShopBean& starred = GameBean::getShopBean(0);
    ShopBean& starless = GameBean::getShopBean(1);
    starred.setLevelOpenStar(5);
    starless.setShopState(ShopState::open);
    EXPECT_FALSE(starred.isToEarningsTime());

    wait(2);
    // Opening the restaurant again and renewing its earnings after midnight must not move the due
    // time on to the next day, or the payout would never be ready.
    starred.setShopState(ShopState::open);
    starred.setEarnings();

    EXPECT_EQ(starred.earningsTime, timeAt("2026-03-11T00:00:00"));
    EXPECT_TRUE(starred.isToEarningsTime());
    EXPECT_EQ(starred.earningState, EarningState::ready);
    EXPECT_FALSE(starless.isToEarningsTime());
    EXPECT_EQ(starless.earningState, EarningState::counting);
}

TEST_F(RestaurantRecordTest, WaitersRaiseThePayoutAndRunOut) {
    start();
    ShopData row;
    row.shopEarnings = 1250;
    row.waiterDataList = {{.priceGems = 5, .plusEarningsGolds = 10, .unlockProgress = 5},
                          {.priceGems = 8, .plusEarningsGolds = 20, .unlockProgress = 11}};
    row.waiterMaxNum = 2;
    ShopBean shop(0);
    // The record only points to the row, so the row must outlive every use of the record.
    shop.shopData = &row;
    shop.setLevelOpenStar(10);

    EXPECT_EQ(shop.getEarnings(), 300); // 10 for each of 30 stars: the remainder of 1250 / 120 is lost
    EXPECT_TRUE(shop.isUnlockProgress());
    shop.addWaiter();
    EXPECT_EQ(shop.getWaiterHirePrice().gems, 8);
    // Stars on ten levels satisfy the first waiter's 5 but not the second one's 11.
    EXPECT_FALSE(shop.isUnlockProgress());
    shop.addWaiter();
    // Both places are taken, so this third call must change nothing.
    shop.addWaiter();

    EXPECT_EQ(shop.getWaiterHaveNum(), "2/2");
    EXPECT_EQ(shop.getWaiterHirePrice().gems, 0);
    // The two waiters add 10 and 20 per cent: 300 * 1.3 = 390, and for all 120 stars 1200 * 1.3 =
    // 1560.
    EXPECT_EQ(shop.getEarnings(), 390);
    EXPECT_EQ(shop.getEarningsMax(), 1560);
}

TEST_F(RestaurantRecordTest, ADecorationShowsItsLevelOrItsLastPictureAndHidesWhileLocked) {
    boot();
    // The record is prepared before the scene is added, so the pictures find these values from
    // their first step on.
    GameBean::getShopBean().shopUpgradeList_lv.at("0_16") = 3;
    GameBean::getShopBean().setLevelOpenStar(2);
    Scenes::add("decorations");
    step();

    EXPECT_EQ(find("early").require<Image>().sprite()->name, "ui/gem");
    EXPECT_FALSE(isShown("late"));
}

} // namespace
} // namespace game
