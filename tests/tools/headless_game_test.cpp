// The driver's `level` command, which may come at any moment of a script.

#include "../game/lobby/lobby_test.h"
#include "../game/offers/challenge/challenge_test.h"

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

} // namespace
} // namespace driver
