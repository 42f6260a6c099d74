/*
 * Checks how the player's golds, gems and experience change, and what each change sets off: stored
 * values, achievements, HUD events, calls to the host and the states of the restaurants. The tests
 * call the add functions of GameBean on a started game and count events through listeners added to
 * InterfaceHub. Values that loading must see are preset before start().
 */
#include "game/foundation/data/game_data.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/interface_hub.h"
#include "support/level_test.h"
#include "support/state_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using PlayerTest = test::StateTest;
using PlayerInLevelTest = test::LevelTest;

constexpr int most = std::numeric_limits<int>::max();

// Throws std::out_of_range for a key that the achievements do not have, so a mistyped key fails
// the test instead of reading 0.
int achieved(std::string_view key) {
    return TaskShop::taskAchievementBeanList.at(key).value;
}

// From 800 golds, +70 and -50 leave 820, yet the achievement counts only the 50 spent; the gems go
// 0 + 9 - 4 = 5 with 4 counted. Of the four calls only one passes true, hence the single redraw.
TEST_F(PlayerTest, OnlySpendingFeedsTheAchievementsAndEveryChangeIsStored) {
    start();
    int redraws = 0;
    InterfaceHub::updateHUD.add(&Scenes::root(), [&] { ++redraws; });

    GameBean::addPlayerGolds(70, false);
    GameBean::addPlayerGolds(-50, true);
    GameBean::addPlayerGems(9, false);
    GameBean::addPlayerGems(-4, false);

    EXPECT_EQ(achieved("task_72"), 50);
    EXPECT_EQ(achieved("task_73"), 4);
    EXPECT_EQ(Prefs::getInt("playerGolds"), 820);
    EXPECT_EQ(Prefs::getInt("playerGems"), 5);
    EXPECT_EQ(redraws, 1);
}

// A plain int addition would overflow in all three calls, which is undefined behaviour in C++. The
// sums must stop at the largest int, and the experience must end at the last level.
TEST_F(PlayerTest, SumsSaturate) {
    preset("playerGems", most - 1);
    preset("playerExp", 10);
    start();

    GameBean::addPlayerGolds(most, false);
    GameBean::addPlayerGems(5, false);
    GameBean::addPlayerExp(most, false);

    EXPECT_EQ(GameBean::playerGolds, most);
    EXPECT_EQ(GameBean::playerGems, most);
    EXPECT_EQ(GameBean::playerLv, GameBean::lastPlayerLv());
}

TEST_F(PlayerTest, TwoLevelsAtOnceAreBothReportedButCelebratedOnce) {
    useHost();
    start();
    int celebrations = 0;
    InterfaceHub::updateLevelUpEff.add(&Scenes::root(), [&] { ++celebrations; });
    const std::vector<int>& needs = GameData::playerlvData.exp;

    // Pays for the first two levels with 7 to spare. playerLv counts from 0 and becomes 2, while
    // the host and task_78 are given numbers from 1, so they hear of 2 and 3.
    GameBean::addPlayerExp(needs[0] + needs[1] + 7, true);

    EXPECT_EQ(GameBean::playerLv, 2);
    EXPECT_EQ(GameBean::playerExp, 7);
    EXPECT_THAT(calls("onPlayerlevel"), ElementsAre(R"(["onPlayerlevel",2])", R"(["onPlayerlevel",3])"));
    EXPECT_EQ(achieved("task_78"), 3);
    EXPECT_EQ(celebrations, 1);
    waitUntil([] { return isShown("p_levelup"); });
}

TEST_F(PlayerInLevelTest, ALevelUpWaitsForTheRestaurantScreen) {
    openLevel();
    GameBean::addPlayerExp(GameData::playerlvData.getNextLvExp(), true);
    wait(2);

    // The level-up is remembered in this flag, and its pop-up stays away for as long as the level
    // is on screen.
    EXPECT_TRUE(GameBean::isGameHUDLvUp);
    EXPECT_FALSE(isShown("p_levelup"));
}

TEST_F(PlayerTest, TheLastLevelKeepsAFullBarAndPutsEveryRestaurantUpForSale) {
    start();
    EXPECT_EQ(GameBean::getShopBean(1).shopState, ShopState::locked);

    GameBean::addPlayerExp(100'000'000, false);
    // At the last level further experience is dropped, so the bar stays exactly at the table's
    // last entry.
    GameBean::addPlayerExp(5, false);

    EXPECT_EQ(GameBean::playerExp, GameData::playerlvData.exp.back());
    EXPECT_EQ(GameBean::getShopBean(0).shopState, ShopState::open);
    EXPECT_EQ(GameBean::getShopBean(5).shopState, ShopState::purchasable);
    EXPECT_EQ(GameBean::getLastShopBean().id, 0);
    // Restaurant 1 is still only for sale, so the last open one is found by its position and not
    // by counting open ones.
    GameBean::getShopBean(2).setShopState(ShopState::open);
    EXPECT_EQ(GameBean::getLastShopBean().id, 2);
}

TEST_F(PlayerTest, UnlockingAllLevelsSparesSavedRecordsButUnlockingAllShopsDoesNot) {
    // Saves records for restaurants 0 and 1 only. Number 1 is opened against its saved -1 but gets
    // no stars, while number 2, which has no record, starts with all of them.
    preset("shopBeans", R"([{"shopState":1},{"shopState":-1}])");
    set("isUnlockAllLevel", "true");
    set("isUnlockAllShop", "true");
    start();

    EXPECT_TRUE(GameBean::getShopBean(1).isOpen());
    EXPECT_EQ(GameBean::getShopBean(1).getLevelAllStar(), 0);
    EXPECT_TRUE(GameBean::getShopBean(2).isLevelAllStar());
}

} // namespace
} // namespace game
