/*
 * Tests the booster buttons and what chosen boosters do during a level. The button tests go
 * through showButtons, which sets up a player and a paused level, and then press, buy or watch.
 * What is owned and what is chosen are kept apart: playerProp holds the counts, PropManager the
 * choice. The last test skips the buttons and sets both directly before the level opens.
 */
#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/boosters/prop_manager.h"
#include "support/level_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class Boosters : public LevelTest {
protected:
    /// Puts the booster buttons on the screen, for a player of this level who owns none.
    void showButtons(int playerLevel) {
        boot();
        // The field counts from 0: a player of level 20 is stored as 19. It is set after boot and
        // before the level opens, and the pause keeps the level from running on behind the
        // buttons.
        GameBean::playerLv = playerLevel - 1;
        GameBean::playerProp = {};
        openLevel();
        hud().isPauseGame = true;
        buttons = Template::load("level/boosters").create(hud().object());
        step();
    }

    void pressButton(int booster) {
        tap(fmt::format("prop_{}", booster));
        wait(0.4);
    }

    Handle<Object> buttons;
};

TEST_F(Boosters, ALockedOneOnlyTellsItsLevel) {
    showButtons(1);
    EXPECT_FALSE(isShown("prop_1/count"));
    pressButton(1);
    EXPECT_TRUE(showsText(fmt::format("等级{}解锁", GameData::playerPropDataList[1].unlockLevel)));
    EXPECT_FALSE(isShown("boosterWindow/buy"));
    back();
    EXPECT_FALSE(isShown("boosterWindow"));
}

TEST_F(Boosters, BuyingOneChoosesItUntilThePanelOpensAgain) {
    showButtons(20);
    const int gold = GameBean::playerGolds;
    pressButton(0);
    click("PropManager.onClick_buyProp");
    EXPECT_EQ(GameBean::playerGolds, gold - GameData::playerPropDataList[0].priceGolds);
    EXPECT_TRUE(PropManager::isChosen(Booster::noBurn));
    EXPECT_FALSE(isShown("prop_0/badge"));
    EXPECT_TRUE(isShown("prop_0/stock")) << "a chosen booster still shows how many there are";

    // Pressing a chosen booster lets go of it without using it up, so the stock stays at 1.
    pressButton(0);
    EXPECT_FALSE(PropManager::isChosen(Booster::noBurn));
    EXPECT_TRUE(isShown("prop_0/badge"));
    EXPECT_EQ(textOf("prop_0/stock"), "1");
    pressButton(0);
    // Showing the panel again clears the choice made just before.
    buttons->hide();
    buttons->show();
    EXPECT_FALSE(PropManager::isChosen(Booster::noBurn));

    // One gem short, so the purchase must leave all three counts as they were.
    GameBean::playerGems = GameData::playerPropDataList[2].priceGems - 1;
    pressButton(2);
    click("PropManager.onClick_buyProp");
    EXPECT_THAT(GameBean::playerProp, ElementsAre(1, 0, 0));
}

TEST_F(Boosters, TheLastVideoOfTheDayEarnsOne) {
    useHost();
    showButtons(20);
    // One below the maximum makes the next video the last of the day. The limit is shared, so
    // afterwards the window of another booster offers none either.
    GameBean::watchVideoGetPropNum = GameBean::watchVideoGetPropMax - 1;
    pressButton(1);
    click("PropManager.click_playVideo");
    wait(1.2);
    EXPECT_THAT(GameBean::playerProp, ElementsAre(0, 1, 0));
    EXPECT_TRUE(PropManager::isChosen(Booster::clockStop));

    EXPECT_TRUE(isShown("prop_2/plus"));
    pressButton(2);
    EXPECT_FALSE(isShown("boosterWindow/watch"));
}

TEST_F(Boosters, TheyHoldTheGrillTheClockAndThePatienceAndAreUsedUpAtTheEnd) {
    boot();
    GameBean::playerProp = {2, 1, 0};
    // All three are chosen, though none of the third is owned.
    PropManager::selectPropList = {true, true, true};
    openLevel();
    GuestControl& guest = seatedGuest();
    click("Shop1MakeFoodManager.createKaoPeigen");
    wait(40);
    EXPECT_FALSE(hud().isBurned);
    EXPECT_EQ(hud().secondsLeft(), level().data_openTime);
    EXPECT_EQ(guest.patienceLeft(), 15);
    // Nothing is taken while the level runs. At its end each count drops by one, but the third
    // stays at 0.
    EXPECT_THAT(GameBean::playerProp, ElementsAre(2, 1, 0));

    serveEverybody();
    EXPECT_THAT(GameBean::playerProp, ElementsAre(1, 0, 0));
}

} // namespace
} // namespace test
