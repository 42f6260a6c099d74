#include "game/level/food/place.h"
#include "game/level/screen/game_hud.h"
#include "game/lobby/restaurant_test.h"

#include <filesystem>

namespace test {
namespace {

using namespace game;

/// The way from a new save through a level and an upgrade into the next level, by the pointer alone.
class GameLoop : public RestaurantTest {
protected:
    // A new save: no sign-in yet, so the day's one greets the player first.
    GameLoop() { std::filesystem::remove(options.saveDir / "prefs.json"); }

    void signIn() {
        tap("p_sign/claim");
        waitUntil([] { return !isShown("p_sign"); });
        wait(4);
    }

    void startLevel(int number) {
        tap(fmt::format("level{}", number));
        wait(0.4);
        click("ShopInforControl.startGame");
        waitForScene("GameHUD");
        waitUntil([] { return !GameHUD::isPaused(); });
    }

    /// The places for sandwich plates that are in use.
    static auto plates() {
        return std::ranges::count_if(find("plates").getAll<Place>(),
                                     [](auto* place) { return place->object().shown(); });
    }
};

TEST_F(GameLoop, AWinUnlocksTheNextLevelAndPaysForAnUpgradeThatLasts) {
    earlierRun([this] {
        enterLobby();
        signIn();
        enterTruck();
        EXPECT_FALSE(isUsable("level2"));
        const int golds = GameBean::playerGolds;
        startLevel(1);
        EXPECT_EQ(plates(), 1);
        game().autoplay(400);
        ASSERT_TRUE(GameHUD::instance->won());
        wait(5);
        click("GameHUD.contineGame");

        waitUntil([] { return ShopInforControl::instance && isShown("level1/star0"); });
        EXPECT_TRUE(isShown("level2/lock"));
        wait(openingSeconds);
        EXPECT_FALSE(isShown("level2/lock"));
        EXPECT_GT(GameBean::playerGolds, golds);

        open("ShopInforControl.showUpgrade(true)");
        tap("item_0_2/upgrade");
        open("ShopInforControl.closeUpgrade");
        startLevel(2);
        EXPECT_EQ(plates(), 2);
    });

    enterLobby();
    enterTruck();
    EXPECT_TRUE(isShown("level1/star0"));
    EXPECT_NE(GameBean::playerGolds, GameBean::startingGolds);
    startLevel(2);
    EXPECT_EQ(plates(), 2);
}

} // namespace
} // namespace test
