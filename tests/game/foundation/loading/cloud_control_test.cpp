/*
 * Plays the cloud transition twice and checks that the restaurant screen is opened by the first
 * pass and replaced by the jump.
 */
#include "game/foundation/loading/cloud_control.h"

#include "game/lobby/popups/tips_manager.h"
#include "support/game_test.h"

#include <algorithm>

namespace game {
namespace {

using Clouds = test::GameTest;

TEST_F(Clouds, OpenTheRestaurantScreenAndReplaceItOnAJump) {
    set("isShowGuide", "false");
    boot();
    for (const bool jump : {false, true}) {
        CloudControl::isJumpShop = jump;
        TipsManager::instance->showCloud();
        wait(0.3);
        EXPECT_EQ(Scenes::isLoaded("ShopInforHUD"), jump);
        waitUntil([] { return !isShown("p_cloud"); }, 2);
        // A count of 1 in the second round shows that the jump did not stack another copy.
        EXPECT_EQ(std::ranges::count(Scenes::names(), "ShopInforHUD"), 1);
        EXPECT_FALSE(CloudControl::isJumpShop);
    }
}

} // namespace
} // namespace game
