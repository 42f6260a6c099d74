/*
 * Walks through the restaurant screen: its list of level cards, its tabs, its panels and the ways
 * in and out of it. Tests set the stars won and the purse directly, then enter from the lobby or
 * come back as from a level, because the screen works out its state on opening. Some go on to the
 * neighbouring restaurant or back to the lobby and check which scene remains. Levels are counted
 * from 0 in the data and from 1 in the names of the cards.
 */
#include "game/foundation/data/game_data.h"
#include "game/level/boosters/prop_manager.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/restaurant_test.h"
#include "support/seen_objects.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class RestaurantScreen : public RestaurantTest {
protected:
    static Object& list() { return find("levels/cards"); }

    // Turns the list by a page, onward for 1 and back for -1, through the handler of the arrows.
    void page(int dir) { open(fmt::format("ShopInforControl.setScrollPortPostion({})", dir)); }
};

TEST_F(RestaurantScreen, TheListAndTheTabsFollowTheLevelsWon) {
    struct Case {
        int won;
        float x;
        bool hasKitchen;
        bool hasOthers;
    };
    bootHavingWon(0);
    // A card takes 436 units. Three wins move the list by one card, and 36 wins by 34 cards, 34 *
    // 436 = 14824. From 37 wins on it rests at its end, -15286.
    for (const Case& each :
         {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{3, -436, true, true}, Case{36, -14824, true, true},
          Case{37, -15286, true, true}, Case{39, -15286, true, true}}) {
        SCOPED_TRACE(each.won);
        // Stars are only ever added here, so the cases have to go up in levels won.
        std::fill_n(truck().level_stars.begin(), each.won, 1);
        returnFromLevel();
        EXPECT_NEAR(list().position().x, each.x, 0.5);
        EXPECT_TRUE(canReach(find(fmt::format("level{}", each.won + 1))));
        // The last card opens just when the 39 before it are won.
        EXPECT_EQ(isUsable("level40"), each.won == 39);
        EXPECT_EQ(isUsable("kitchenTab"), each.hasKitchen);
        EXPECT_EQ(isUsable("decorTab"), each.hasOthers);
        EXPECT_EQ(isUsable("taskTab"), each.hasOthers);
    }
}

TEST_F(RestaurantScreen, EachTabsShareStandsClearOfItsBar) {
    bootHavingWon(10);
    // Two thirds of the decorations' levels, where the end of the fill met the middle of the bar.
    const std::array levels{3, 3, 3, 1, 0};
    // Hands out the levels in the order of the data. They add up to 10 of 15, which is 66.67
    // percent and is shown cut down to 66. A sixth decoration would make at() throw.
    std::size_t next = 0;
    for (const ShopUpgradeData& item : GameData::itemsOf(0))
        if (item.type == ItemKind::decoration)
            truck().shopUpgradeList_lv.at(item.key) = levels.at(next++);
    enterTruck();
    EXPECT_EQ(textOf("decorTab/percent"), "66%");

    for (const char* tab : {"taskTab", "kitchenTab", "decorTab"}) {
        std::vector<Seen> share;
        std::vector<Seen> bar;
        for (const Seen& part : drawnUnder(seenObjects(), tab)) {
            if (part.isUnder("percent"))
                share.push_back(part);
            else if (part.isUnder("bar"))
                bar.push_back(part);
        }
        // Exactly one piece of text is expected, and front() below must not be called on an empty
        // list.
        ASSERT_EQ(share.size(), 1U) << tab;
        for (const Seen& piece : bar)
            EXPECT_FALSE(overlap(share.front().box, piece.box)) << piece.path << " runs through the share";
    }
}

TEST_F(RestaurantScreen, ACardOpensItsLevelsPanelWithNoBoosterChosen) {
    useHost();
    bootHavingWon(3);
    // The third level keeps two stars, so its panel has to leave the last one dark. Stars are
    // numbered from 0, which makes star2 the third.
    truck().level_stars[2] = 2;
    enterTruck();
    EXPECT_TRUE(isShown("level5/newFood"));
    // With three levels won the fourth is the next to play, so the fifth is locked and a tap on it
    // opens nothing.
    tap(find("level5").worldPosition());
    EXPECT_FALSE(isShown("levelPanel"));

    // Choices left over from an earlier level, which opening the panel has to clear.
    PropManager::selectPropList = {true, true, true};
    tap("level3");
    EXPECT_EQ(GameBean::select_level, 2);
    EXPECT_EQ(textOf("levelName"), "第3关");
    EXPECT_TRUE(isShown("levelPanel/star1"));
    EXPECT_FALSE(isShown("levelPanel/star2"));
    EXPECT_THAT(PropManager::selectPropList, ElementsAre(false, false, false));

    // The booster window lies on the panel's ribbon and close button, so that no second one peeks out.
    tap("prop_1");
    wait(0.4);
    const Object& panel = *find("levelPanel").find("frame");
    const Object& window = *find("boosterWindow").find("frame");
    for (const char* part : {"ribbon", "close"})
        EXPECT_EQ(window.find(part)->worldPosition(), panel.find(part)->worldPosition()) << part;
}

TEST_F(RestaurantScreen, APageStopsAtTheEndOfTheList) {
    bootHavingWon(0);
    enterTruck();
    struct Case {
        float from;
        int dir;
        float to;
    };
    // A page is 2180 units, five cards. From -3000 a page back gives -820. From -14000 a page on
    // would give -16180 and is held at -15286, and from -1000 a page back is held at 0.
    for (const Case& each :
         {Case{0, 1, -2180}, Case{-14000, 1, -15286}, Case{-3000, -1, -820}, Case{-1000, -1, 0}, Case{0, -1, 0}}) {
        list().setPosition({each.from, 0});
        page(each.dir);
        EXPECT_NEAR(list().position().x, each.to, 0.5) << each.from;
    }
    // Paging back at the very start has not led to another restaurant.
    EXPECT_EQ(GameBean::select_chapter, 0);
}

TEST_F(RestaurantScreen, PagingOnLeadsIntoAnOwnedNeighbourAndToTheSaleOfAnother) {
    // With all 40 levels won the list opens at its end, so the first page onward already leaves
    // the restaurant.
    bootHavingWon(40);
    GameBean::getShopBean(1).setShopState(ShopState::open);
    enterTruck();
    sounds().clear();
    page(1);
    wait(2 * openingSeconds);
    EXPECT_EQ(textOf("nameRibbon"), GameBean::getShopBean(1).shopData->name[0]);
    // The neighbour's screen replaces the old one and does not pile up on it.
    EXPECT_THAT(Scenes::names(), Contains("ShopInforHUD").Times(1));
    EXPECT_THAT(sounds(), Not(Contains("ui_clickClose")));

    // Seven pages cover 15260 of the 15286 units, so it takes eight to reach the end of the list.
    // The ninth leads on to the third restaurant, which is not owned, and so to the lobby's offer
    // to sell it.
    for (int i = 0; i < 8 + 1; ++i)
        page(1);
    EXPECT_FALSE(Scenes::isLoaded("ShopInforHUD"));
    EXPECT_TRUE(isShown("buyPanel"));
    EXPECT_EQ(GameBean::select_chapter, 2);
}

TEST_F(RestaurantScreen, TheBackKeyClosesOneThingAtATime) {
    bootHavingWon(3);
    enterTruck();
    // An empty purse makes the upgrade below open the window about missing gold.
    setPurse(0, 0);
    // Opened and closed by its own button, the task page must leave nothing behind for the back
    // key to close.
    open("ShopInforControl.showTask");
    open("ShopInforControl.closeTask");
    open("ShopInforControl.showUpgrade(true)");
    tap("item_0_1/upgrade");
    wait(0.4);
    // From the top down: the shortage, the upgrade panel, then the screen itself, for which its
    // kitchen tab stands.
    for (const char* window : {"notEnoughGold", "upgradePanel", "kitchenTab"}) {
        EXPECT_TRUE(isShown(window)) << window;
        back();
        wait(0.4);
        EXPECT_FALSE(isShown(window)) << window;
    }
    EXPECT_TRUE(LobbyControl::instance->object().shown());
}

TEST_F(RestaurantScreen, LeavingDuringTheOpeningKeepsTheLobbyInView) {
    bootHavingWon(0);
    // Sweeps the back key over twelve successive frames of the opening, so that each one is tried
    // as the moment of leaving.
    for (int frames = 30; frames < 42; ++frames) {
        LoadLevel::loadSceneAdd("ShopInforHUD");
        step(frames);
        back();
        wait(1);
        ASSERT_TRUE(LobbyControl::instance->object().shown()) << frames;
    }
}

TEST_F(RestaurantScreen, AfterALevelTheUpgradePagesTakeTurnsUnlessAnOfferIsUp) {
    bootHavingWon(3);
    // The first return opens the kitchen page and the second the decorations. The request is used
    // up by each return, so it is made anew.
    for (const char* page : {"kitchenPage", "decorPage"}) {
        ShopInforControl::isOpenUpgrade = true;
        returnFromLevel();
        EXPECT_TRUE(isShown(page)) << page;
    }

    ShopInforControl::isOpenUpgrade = ShopInforControl::isShowXinshou = true;
    GameBean::showXinshouLibaoState = PackState::onOffer;
    GameBean::xinshouLibaoTime = DateTime::now() + TimeSpan::fromSeconds(20);
    returnFromLevel();
    EXPECT_TRUE(MarketControl::instance->p_xinshoulibao->shown());
    EXPECT_FALSE(isShown("upgradePanel"));
    // The offer takes the place of the upgrade page, and the request is dropped, not kept for
    // later.
    EXPECT_FALSE(ShopInforControl::isOpenUpgrade);

    // The offer had 20 seconds in all and some went by during the opening, so this wait outlasts
    // it.
    wait(20);
    EXPECT_FALSE(isShown("newbiePack"));
    EXPECT_EQ(GameBean::showXinshouLibaoState, PackState::over);
}

TEST_F(RestaurantScreen, TheNewbiePackCountsDownAsOneOnTheScreenAndInItsPanel) {
    bootHavingWon(3);
    ShopInforControl::isShowXinshou = true;
    GameBean::showXinshouLibaoState = PackState::onOffer;
    GameBean::xinshouLibaoTime = DateTime::now() + TimeSpan::fromHours(1);
    enterTruck();
    // Whatever part of a second the time ends on, once the screen's countdown has caught up with it.
    for (const double part : {0.25, 0.5, 0.75}) {
        GameBean::xinshouLibaoTime = DateTime::now() + TimeSpan::fromSeconds(3600 + part);
        // More than a second, so that a countdown which ticks once a second has taken up the new
        // end.
        wait(1.1);
        // Looks four times a second for two seconds. Two texts that changed at different moments
        // would be caught apart.
        for (int quarter = 0; quarter < 8; ++quarter) {
            EXPECT_EQ(textOf("restaurant/newbiePack/time"), textOf("newbiePack/countdown/time")) << part;
            wait(0.25);
        }
    }
}

TEST_F(RestaurantScreen, ALevelUpFromInsideALevelIsShownAndPaidOnce) {
    bootHavingWon(1);
    GameBean::playerLv = 1;
    GameBean::isGameHUDLvUp = true;
    returnFromLevel();
    open("TipsManager.closeLevelUp");
    // Leaves time for a second payment to show itself.
    wait(5);
    EXPECT_EQ(GameBean::playerGems, GameData::playerlvData.getGem());
    EXPECT_FALSE(GameBean::isGameHUDLvUp);
}

TEST_F(RestaurantScreen, TheHiddenStarBoxPaysOnlyForEnoughStars) {
    bootHavingWon(9);
    enterTruck();
    ASSERT_FALSE(isShown("starBox"));
    // The box is hidden on this screen, so it is fetched through the screen's own object and shown
    // by hand.
    ShopInforControl::instance->object().find("starBox")->show();
    // Nine levels with three stars make 27, which is not enough. The box just shows what it holds
    // for a moment.
    open("ShopInforControl.OnClick_box");
    EXPECT_TRUE(isShown("boxRewards"));
    wait(2.5);
    EXPECT_FALSE(isShown("boxRewards"));

    // The tenth level brings the total to 30, and the first box pays.
    truck().level_stars[9] = 3;
    open("ShopInforControl.OnClick_box");
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + truck().getRewardsValue()[0][0]);
    EXPECT_EQ(truck().boxState[0], 1);
    EXPECT_FALSE(isShown("starBox"));
}

} // namespace
} // namespace test
