// The driver's `level` command, which may come at any moment of a script.

#include "../game/lobby/lobby_test.h"
#include "../game/offers/challenge/challenge_test.h"
#include "player/random_player.h"

namespace driver {
namespace {

using testing::ElementsAre;

using LevelCommand = test::LobbyTest;
using LevelCommandInTheHoliday = test::ChallengeTest;

TEST_F(LevelCommand, LetsTheCloudsPartFirstAndLeavesTheLevelAlone) {
    enterLobby();
    tap(withHandler("LobbyControl.onClick_ShowShopInfor(0)"));
    game().startLevel(1, 2);
    wait(1);

    EXPECT_THAT(engine::Scenes::names(), ElementsAre("Game2", "GameHUD"));
    EXPECT_FALSE(isShown("p_cloud"));
}

TEST_F(LevelCommandInTheHoliday, ClosesTheChallengePanelsAndPlaysTheRestaurantsOwnLevel) {
    openPanel(1);
    open("ActivityMananger.showActivityLevelInfor");
    game().startLevel(1, 2);
    wait(1);

    EXPECT_FALSE(game::ActivityMananger::isPlayActivityMode);
    EXPECT_FALSE(isShown("challengePanel") || isShown("challengeLevel"));
}

// The holiday's sign-in follows the daily one, and a challenge started from it inside a level found no level of its
// own.
TEST_F(LevelCommandInTheHoliday, ClosesTheHolidaySignInAndPlaysOnWithNoError) {
    setDay(2);
    boot();
    open("LobbyControl.showSdjSign");
    ASSERT_TRUE(isShown("p_sign_sdj"));
    game().startLevel(0, 1);

    EXPECT_FALSE(isShown("p_sign_sdj"));
    player::RandomPlayer(
        game().engine(), [this] { step(); }, 3)
        .play(60);
}

} // namespace
} // namespace driver
