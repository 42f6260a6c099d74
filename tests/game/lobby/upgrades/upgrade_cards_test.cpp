/*
 * Follows a restaurant's upgrades from the card on the page to the level, the experience and the
 * tasks they feed. Tests set the purse to exact amounts, so what is left shows what was charged.
 * Kitchen items rise one after another, while a decoration takes time that can run on with the
 * game closed or be cut short for gems. Changes made directly to the data show on the cards only
 * after a refresh or a new opening of the page.
 */
#include "game/foundation/data/game_data.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/restaurant_test.h"
#include "game/lobby/upgrades/upgrade_tasks.h"

namespace test {
namespace {

using namespace game;

class UpgradeCards : public RestaurantTest {
protected:
    // The decoration used by the timed tests. Its price at index n is for the step from level n to
    // n + 1.
    static const ShopUpgradeData& flowers() { return *GameData::findItem("0_16"); }

    void openPage(bool isKitchen) {
        enterTruck();
        open(fmt::format("ShopInforControl.showUpgrade({})", isKitchen));
    }

    /// Starts the flower box's last upgrade, which takes half an hour, and leaves these gems.
    void startLongUpgrade(int gemsLeft) {
        bootHavingWon(3);
        truck().shopUpgradeList_lv.at("0_16") = 2;
        openPage(false);
        // Exactly the price and the gems to be left over, so the upgrade succeeds and leaves the
        // purse at a known amount.
        setPurse(flowers().upgradePrices[2].golds, flowers().upgradePrices[2].gems + gemsLeft);
        tap("item_0_16/upgrade");
    }

    // Moves the end of the running upgrade. The card's text follows at the next
    // MarketControl::updateUI().
    static void setTimeLeft(double seconds) {
        truck().getUpgradeState("0_16").upgradeTime = DateTime::now() + TimeSpan::fromSeconds(seconds);
    }
};

TEST_F(UpgradeCards, AKitchenItemRisesToItsTopAndFeedsItsTask) {
    bootHavingWon(3);
    openPage(true);
    const ShopUpgradeData& item = *GameData::findItem("0_1");
    // The sum of all three prices, so the purse is empty just when the item reaches its top.
    setPurse(item.upgradePrices[0].golds + item.upgradePrices[1].golds + item.upgradePrices[2].golds, 0);
    for (int lv = 0; lv < item.maxLevel; ++lv) {
        // Looked at before each tap, the task must be ready at level 2 and not at 0 or 1.
        EXPECT_EQ(TaskShop::taskShopMissionBeanList.at("0_16").state == TaskState::claimable, lv == 2);
        EXPECT_EQ(textOf("item_0_1/places/then"), std::to_string(item.useNum[lv + 1]));
        tap("item_0_1/upgrade");
    }
    wait(4);
    EXPECT_EQ(truck().getItemLevel("0_1"), item.maxLevel);
    EXPECT_EQ(GameBean::playerGolds, 0);
    EXPECT_EQ(GameBean::playerExp, item.getExp[0] + item.getExp[1] + item.getExp[2]);
    EXPECT_TRUE(isShown("item_0_1/top"));
    for (const char* part : {"item_0_1/upgrade", "item_0_1/bubble", "item_0_1/next"})
        EXPECT_FALSE(isShown(part)) << part;

    back();
    open("ShopInforControl.showUpgrade(true)");
    EXPECT_EQ(find("item_0_0").siblingIndex(), 0);
}

TEST_F(UpgradeCards, EachTabOpensThePanelOnItsPageWithTheTabsClickAndThePanels) {
    bootHavingWon(3);
    enterTruck();
    // The kitchen comes up twice, so it is also opened with the decorations as the page used last.
    for (const bool isKitchen : {true, false, true}) {
        sounds().clear();
        open(fmt::format("ShopInforControl.showUpgrade({})", isKitchen));
        EXPECT_EQ(isShown("kitchenPage"), isKitchen);
        EXPECT_EQ(isShown("decorPage"), !isKitchen);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"ui_click", "ui_click"}));
        back();
    }
}

TEST_F(UpgradeCards, APlayerWhoIsShortHearsOfGemsFirstAndSpendsNothing) {
    bootHavingWon(3);
    truck().shopUpgradeList_lv.at("0_16") = 2;
    openPage(false);
    // With one gem the player is short of both and hears of gems. With 50 there are gems enough,
    // and the gold is named.
    for (const int gems : {1, 50}) {
        setPurse(1, gems);
        tap("item_0_16/upgrade");
        EXPECT_TRUE(isShown(gems == 1 ? "notEnoughGems" : "notEnoughGold"));
        // The sum is unchanged, so neither currency was charged.
        EXPECT_EQ(GameBean::playerGolds + GameBean::playerGems, 1 + gems);
        back();
        wait(0.4);
    }
    // No upgrade is running after the two refusals.
    EXPECT_FALSE(isShown("item_0_16/speedUp"));
}

TEST_F(UpgradeCards, TheCheapestOpenCardIsRecommendedAndANewOneIsMarkedOnce) {
    bootHavingWon(4);
    GameBean::upgradeItemNewList = {"0_6"};
    openPage(true);
    EXPECT_TRUE(isShown("item_0_6/new"));
    EXPECT_TRUE(isShown("item_0_3/recommended"));
    EXPECT_FALSE(isShown("item_0_4/recommended"));
    EXPECT_FALSE(isShown("item_0_10/upgrade"));

    tap("item_0_3/upgrade");
    // The next step of this item no longer makes it the cheapest, so the mark passes to another
    // card.
    EXPECT_FALSE(isShown("item_0_3/recommended"));
    EXPECT_TRUE(isShown("item_0_4/recommended"));
    back();
    open("ShopInforControl.showUpgrade(true)");
    // Having been seen at the first opening, the item is no longer new at the second.
    EXPECT_FALSE(isShown("item_0_6/new"));
}

TEST_F(UpgradeCards, ADecorationFinishesWhileTheGameIsClosed) {
    earlierRun([this] {
        startLongUpgrade(0);
        EXPECT_EQ(textOf("item_0_16/timeLeft"), "00:30:00");
    });
    setDeviceTime("2026-12-28T13:00:00");
    bootHavingWon(3);
    // Booting alone does not settle an upgrade whose time is over. Entering the restaurant does,
    // and grants the experience with it.
    EXPECT_EQ(truck().getItemLevel("0_16"), 2);
    enterTruck();
    EXPECT_EQ(truck().getItemLevel("0_16"), 3);
    EXPECT_EQ(GameBean::playerExp, flowers().getExp[2]);
    EXPECT_TRUE(textOf("restaurant/experience/value").starts_with(std::to_string(GameBean::playerExp)));
}

TEST_F(UpgradeCards, ADecorationBegunWithTheClockAYearAheadTakesItsHalfHourAtMost) {
    setDeviceTime("2027-12-28T12:00:00");
    preset("signTime", ticksAt("2027-12-28T12:00:00"));
    earlierRun([this] { startLongUpgrade(0); });
    // The clock goes back after the upgrade has begun, so the stored end now lies more than a year
    // ahead. The time left is held to the full half hour.
    setDeviceTime(today);
    bootHavingWon(3);
    openPage(false);
    // Allows for up to ten seconds spent on the way to the page.
    EXPECT_THAT(textOf("item_0_16/timeLeft"), testing::MatchesRegex("00:(30:00|29:5[0-9])"));
    // Thirty minutes at a gem for each five.
    EXPECT_EQ(textOf("item_0_16/speedUpGems"), "6");
}

TEST_F(UpgradeCards, ASpeedUpCostsAGemForEveryFiveMinutesBegun) {
    startLongUpgrade(2);
    // Half an hour costs 6 gems and just 2 are left, so the upgrade goes on.
    tap("item_0_16/speedUp");
    EXPECT_TRUE(isShown("notEnoughGems"));
    back();
    wait(0.4);

    // Rounded up to whole steps of 300 seconds: 1 and 300 seconds cost one gem, 301 cost two.
    for (const auto& [seconds, gems] : {std::pair{1, "1"}, {300, "1"}, {301, "2"}}) {
        setTimeLeft(seconds);
        MarketControl::updateUI();
        EXPECT_EQ(textOf("item_0_16/speedUpGems"), gems) << seconds;
    }
    tap("item_0_16/speedUp");
    // The two gems that the card named are the two that were charged.
    EXPECT_EQ(GameBean::playerGems, 0);
    EXPECT_EQ(truck().getItemLevel("0_16"), 3);
}

TEST_F(UpgradeCards, ASpeedUpInTheLastInstantGivesOneLevel) {
    bootHavingWon(3);
    openPage(false);
    setPurse(flowers().upgradePrices[0].golds, 1);
    tap("item_0_16/upgrade");
    // The time has run out but the level is not yet given, so the countdown and the speed-up could
    // both give it.
    setTimeLeft(0);
    tap("item_0_16/speedUp");
    // Time for a second level to arrive, if the countdown still gave one.
    wait(2);
    EXPECT_EQ(truck().getItemLevel("0_16"), 1);
}

TEST_F(UpgradeCards, EveryItemHasAPictureForEachLevel) {
    boot();
    // Goes through the data of all the restaurants, so an icon that is missing is named along with
    // its item.
    for (const ShopBean& shop : GameBean::shopBeans)
        for (const ShopUpgradeData& item : GameData::itemsOf(shop.id))
            for (const std::string& picture : item.spx_icon)
                EXPECT_TRUE(Resources::findSprite(picture)) << item.key << " lacks " << picture;
}

TEST_F(UpgradeCards, UpgradingEverythingFulfilsEveryUpgradeTaskOfEachRestaurant) {
    // Both lists are indexed by the restaurant's id: the number of tasks that can be claimed, and
    // the achievement that goes with it.
    constexpr std::array expected{12, 12, 12, 14, 14, 15};
    constexpr std::array achievements{"task_58", "task_59", "task_60", "task_66", "task_69", "task_83"};
    enterLobby();
    for (ShopBean& shop : GameBean::shopBeans) {
        GameBean::select_chapter = shop.id;
        for (int lv = 0; lv <= 3; ++lv) {
            // Runs before the new level is set, so even the last pass sees the state left by level
            // 2. Only feeding level 3 may complete the achievement.
            EXPECT_EQ(TaskShop::taskAchievementBeanList.at(achievements.at(shop.id)).state, TaskState::running);
            // Levels are written directly, without purchases, so the tasks learn of them just
            // through the call that follows.
            for (auto& [key, level] : shop.shopUpgradeList_lv)
                level = lv;
            feedUpgradeTasks(shop);
        }
        EXPECT_EQ(TaskShop::getMissionCanGetNum(shop.id), expected.at(shop.id)) << shop.id;
        EXPECT_EQ(TaskShop::taskAchievementBeanList.at(achievements.at(shop.id)).state, TaskState::claimable);
    }
}

} // namespace
} // namespace test
