/*
 * Exercises the town map: buying restaurants, scrolling and centring, the badges and pins over the
 * houses, and the fit of names and tags in both languages. Most tests enter the lobby, put level,
 * purse or shop state straight into GameBean, and then tap a house or refresh the HUD. The map
 * ignores taps just after loading, which is why enterLobby waits first. State that has to outlast
 * the screen is checked after reloadLobby or a new boot.
 */
#include "../lobby_test.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/lobby/map/lobby_control.h"
#include "support/seen_objects.h"

namespace game {
namespace {

class LobbyMap : public test::LobbyTest {
protected:
    void tapShop(int chapter) { open(fmt::format("LobbyControl.onClick_ShowShopInfor({})", chapter)); }
    static std::string clipOf(std::string_view path) { return find(path).require<Animator>().clip(); }

    static const ShopData& barbecue() { return GameData::shopDataList.at(1); }
    // Sets the player to the lowest level that may buy the restaurant, with its exact price plus
    // the given surplus. A surplus of -1 leaves the player one short. playerLv runs one below the
    // unlock condition, so a condition of 5 is met at 4.
    static void reachBarbecue(int spareGolds, int spareGems) {
        GameBean::playerLv = barbecue().unlockCondition - 1;
        GameBean::playerGolds = barbecue().buyShopCondition[0] + spareGolds;
        GameBean::playerGems = barbecue().buyShopCondition[1] + spareGems;
    }
};

TEST_F(LobbyMap, ALockedRestaurantNamesItsLevelAndGoesOnSaleThere) {
    enterLobby();
    // One level short of the sale; the increment further down reaches it.
    GameBean::playerLv = barbecue().unlockCondition - 2;
    tapShop(1);
    EXPECT_EQ(textOf("lockLine"), fmt::format("等级{}解锁", barbecue().unlockCondition));
    EXPECT_FALSE(isShown("buyPanel/buy"));
    shot("buy-panel-locked-chinese");
    back();
    GameBean::gameLanguage = Language::english;
    tapShop(1);
    EXPECT_EQ(textOf("lockLine"), fmt::format("Unlock level {}", barbecue().unlockCondition));
    shot("buy-panel-locked-english");
    back();

    ++GameBean::playerLv;
    tapShop(1);
    EXPECT_FALSE(isShown("lockLine"));
    EXPECT_TRUE(isShown("buyPanel/buy"));
}

TEST_F(LobbyMap, APlayerWhoIsShortHearsOfGemsFirstAndSpendsNothing) {
    struct Case {
        int spareGolds;
        int spareGems;
        const char* dialog;
    };
    enterLobby();
    // With both short, only the gem dialog appears, so gems are checked before gold.
    for (const Case& each : {Case{0, -1, "notEnoughGems"}, {-1, 0, "notEnoughGold"}, {-1, -1, "notEnoughGems"}}) {
        reachBarbecue(each.spareGolds, each.spareGems);
        const auto purse = std::pair(GameBean::playerGolds, GameBean::playerGems);
        tapShop(1);
        open("LobbyControl.buyShop");
        EXPECT_TRUE(isShown(each.dialog));
        EXPECT_EQ(std::pair(GameBean::playerGolds, GameBean::playerGems), purse);
        EXPECT_FALSE(GameBean::getShopBean(1).isOpen());

        // The first back press closes the dialog and leaves the purchase panel open, and the
        // second closes the panel.
        back();
        EXPECT_FALSE(isShown(each.dialog));
        EXPECT_TRUE(isShown("buyPanel"));
        back();
        EXPECT_FALSE(isShown("buyPanel"));
    }
}

TEST_F(LobbyMap, APurchaseColoursTheRestaurantAndSurvivesARestart) {
    // Run both straight after the purchase and after the restart, so whatever is checked here must
    // be saved or rebuilt from the save. The 7 gold is the surplus left over from the price.
    const auto expectOwned = [] {
        EXPECT_EQ(GameBean::playerGolds, 7);
        EXPECT_EQ(GameBean::playerGems, 0);
        EXPECT_EQ(GameBean::getShopBean(1).earningState, EarningState::counting);
        EXPECT_EQ(TaskShop::taskAchievementBeanList.at("task_1").value, 1);
        EXPECT_FALSE(find("shop1/figure").grey());
        EXPECT_TRUE(isShown("shop1/eff") && isShown("shop1/badge") && isShown("shop1/running"));
        EXPECT_EQ(clipOf("shop0/figure"), "idle");
        // The idle2 clip passes from the first restaurant to the one just bought.
        EXPECT_EQ(clipOf("shop1/figure"), "idle2");
        EXPECT_TRUE(isShown("achievements/dot"));
    };
    earlierRun([&] {
        enterLobby();
        EXPECT_TRUE(find("shop1/figure").grey());
        reachBarbecue(7, 0);
        tapShop(1);
        open("LobbyControl.buyShop");
        EXPECT_FALSE(isShown("buyPanel"));
        expectOwned();
    });
    enterLobby();
    expectOwned();
}

TEST_F(LobbyMap, ARestaurantThatIsNotReleasedStaysShutEvenWhenOwned) {
    set("isUnlockShop", "true,false,true,true,true,true");
    enterLobby();
    GameBean::getShopBean(1).setShopState(ShopState::open);
    // The houses take their look from the shop state when the lobby loads, so the change made
    // above needs a reload. The wait after it gets past the time in which taps are dropped.
    reloadLobby();
    wait(0.6);

    tapShop(1);
    EXPECT_TRUE(showsText("请等待后续版本更新"));
    // The refused tap must not select the restaurant.
    EXPECT_EQ(GameBean::select_chapter, 0);
    EXPECT_TRUE(find("shop1/figure").grey());
    EXPECT_EQ(clipOf("shop0/figure"), "idle2");
}

TEST_F(LobbyMap, TapsAreDroppedForHalfASecond) {
    boot();
    reloadLobby();
    tapShop(1);
    EXPECT_FALSE(isShown("buyPanel"));
    // The first tap already waited 0.4 seconds inside open, so the second comes at about 0.6, past
    // the half second.
    wait(0.2);
    tapShop(1);
    EXPECT_TRUE(isShown("buyPanel"));
}

TEST_F(LobbyMap, TheMapReturnsToWhereARestaurantWasEntered) {
    enterLobby();
    // The drag starts and ends near a house, yet must not count as a tap on it. The wait lets the
    // map come to rest before its place is noted.
    drag(pointOn(find("shop1")), pointOn(find("shop1")) - Vec2{120, 0});
    wait(3);
    EXPECT_FALSE(isShown("buyPanel"));
    const Vec2 place = find("town").position();
    EXPECT_LT(place.x, 0);

    click("LobbyControl.onClick_ShowShopInfor(0)");
    reloadLobby();
    EXPECT_EQ(find("town").position(), place);
}

TEST_F(LobbyMap, CentringStopsAtTheEdgeOfTheTown) {
    boot();
    LobbyControl::instance->CenterOnItem(find("shop3"));
    wait(1.1);
    EXPECT_NEAR(find("shop3").worldPosition().x, 0, 0.01);
    // Centring the first house would pull the town past its western edge, so the town stops at 0
    // instead.
    LobbyControl::instance->CenterOnItem(find("shop0"));
    wait(1.1);
    EXPECT_NEAR(find("town").position().x, 0, 0.01);
}

TEST_F(LobbyMap, TheSignpostsLeadToBothEndsOfTheTown) {
    enterLobby();
    tap("eastward/board");
    wait(1.1);
    EXPECT_TRUE(canvasRect.contains(find("shop5").worldPosition()));
    tap("westward/board");
    wait(1.1);
    EXPECT_NEAR(find("town").position().x, 0, 0.01);
}

TEST_F(LobbyMap, TheBadgeCallsOnlyForAnUpgradeThatCanBeTaken) {
    enterLobby();
    ShopBean& truck = GameBean::getShopBean(0);
    const auto badge = [] {
        // Refreshes first, since the clip read below would otherwise show the state before the
        // last change.
        InterfaceHub::updateUI();
        return clipOf("shop0/marks");
    };
    // With all stars won, the badge depends only on what can be upgraded and paid for: idle
    // without gold, shengji with plenty.
    truck.setLevelAll3Star();
    GameBean::playerGolds = 0;
    EXPECT_EQ(badge(), "idle");
    GameBean::playerGolds = GameBean::playerGems = 1'000'000;
    EXPECT_EQ(badge(), "shengji");

    // With each item except the decorations at its highest level, money alone no longer raises the
    // badge.
    for (const ShopUpgradeData& item : GameData::itemsOf(0))
        if (item.type != ItemKind::decoration)
            truck.shopUpgradeList_lv.at(item.key) = item.maxLevel;
    EXPECT_EQ(badge(), "idle");
    // A decoration whose upgrade has finished calls the player again, though nothing is left to
    // buy among the other items.
    truck.getUpgradeState("0_16").state = UpgradeDecorateState::State::finished;
    EXPECT_EQ(badge(), "shengji");
}

/// The "Upgrade" tags of the town as it now stands: none touches its restaurant's name board, and nothing that is
/// drawn later lies over one, but for the boxes of the houses and their halos, which hold mostly the sky around them.
void expectTheTagsClear() {
    const std::vector<test::Seen> all = test::seenObjects();
    for (auto tag = all.begin(); tag != all.end(); ++tag) {
        if (!tag->path.ends_with("/upgrade/captionBack"))
            continue;
        // The part before the badge names the tag's own restaurant:
        // town/shop2/badge/upgrade/captionBack gives town/shop2.
        const std::string shop = tag->path.substr(0, tag->path.find("/badge/"));
        for (auto other = all.begin(); other != all.end(); ++other) {
            // Skips objects that draw nothing and the tag's own parts, which naturally overlap it.
            if (!other->draws || other->isUnder("captionBack"))
                continue;
            // The restaurant's own board is tested whether it is drawn before or after the tag.
            // The slash after the name keeps a longer name with the same beginning from matching.
            if (other->path.starts_with(shop + "/") && other->isUnder("board")) {
                EXPECT_FALSE(test::overlap(tag->box, other->box)) << tag->path << " touches " << other->path;
            } else if (other > tag && other->isUnder("town") && !other->isUnder("halo") &&
                       !other->path.ends_with("/house")) {
                EXPECT_FALSE(test::overlap(tag->box, other->box)) << other->path << " hides " << tag->path;
            }
        }
    }
}

TEST_F(LobbyMap, NamesFitTheirBoardsAndUpgradeTagsStandClearOfThemAndInSight) {
    set("isUnlockAllShop", "true");
    preset("playerGolds", 1'000'000);
    preset("playerGems", 10'000);
    enterLobby();
    for (const char* language : {"chinese", "english"}) {
        chooseLanguage(language);
        for (const std::string_view page : {"west", "east"}) {
            if (page == "east")
                tap("eastward/board");
            // Through a whole bob of the badges.
            for (int moment = 0; moment < 5; ++moment) {
                // Five waits of 0.2 seconds sample the badges over one second, as a tag may be
                // clear at one height and covered at another.
                wait(0.2);
                expectTheTagsClear();
            }
            shot(fmt::format("town-{}-{}", language, page));
        }
        for (int chapter = 0; chapter < 6; ++chapter) {
            const Label& name = find(fmt::format("shop{}/board/name", chapter)).require<Label>();
            // Labels shrink to fit their boards, and less than two thirds of the set size counts
            // as too small; a size of 30 may drop to 20.
            EXPECT_GE(name.fittedFontSize(), name.fontSize() * 2 / 3) << name.text() << " is squeezed";
        }
        // Brings the map back so that the next language starts in the west again.
        tap("westward/board");
        wait(1.1);
    }
}

TEST_F(LobbyMap, ThePinPaysOnceAfterMidnightWithoutEnteringTheRestaurant) {
    // Half a minute before midnight, so that the wait of 30 seconds below crosses into the 29th.
    setDeviceTime("2026-12-28T23:59:30");
    enterLobby();
    ShopBean& truck = GameBean::getShopBean(0);
    truck.setLevelAll3Star();
    LobbyControl::updateHUD();
    EXPECT_FALSE(isShown("shop0/ready"));

    wait(30);
    LobbyControl::updateHUD();
    // Worked out before the tap, because claiming changes both the purse and the earnings.
    const int expected = GameBean::playerGolds + truck.getEarnings();
    tap("shop0/ready");
    wait(4);
    EXPECT_EQ(textOf("resourceBar/gold"), std::to_string(expected));
    // Claimed just after midnight on the 29th, the next payment falls due at the following
    // midnight.
    EXPECT_EQ(truck.earningsTime, DateTime::of(2026, 12, 30));
    EXPECT_TRUE(isShown("shop0/running"));
    EXPECT_FALSE(isShown("shop0/ready"));
    // The house can still be reached, so the tap on the pin did not enter the restaurant.
    EXPECT_TRUE(canReach(find("shop0")));
}

TEST_F(LobbyMap, AKitchenLoadedWithoutItsLevelScreenRunsWithoutErrors) {
    boot();
    LoadLevel::loadNewScene(LoadLevel::levelSceneOf(0));
    waitForScene("Game1");
    wait(10);
    // The lobby's instance must be cleared once its scene is replaced, even when a kitchen is
    // loaded directly.
    EXPECT_FALSE(LobbyControl::instance);
}

} // namespace
} // namespace game
