// What opens after a wait must not open over a level that was started in the meantime, as a level card or the host
// may start one at any moment.

#include "../../lobby/lobby_test.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/startup/build_switches.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/market/market_control.h"

namespace game {
namespace {

using testing::ElementsAre;

class DelayedOpenings : public test::LobbyTest {
protected:
    static constexpr double stepSeconds = 0.05;

    /// Every delay from 0 up to the pause, in steps.
    static std::vector<double> delaysUpTo(double pause) {
        std::vector<double> delays;
        for (int steps = 0; steps * stepSeconds <= pause + 1e-6; ++steps)
            delays.push_back(steps * stepSeconds);
        return delays;
    }
    static std::string after(double delay) { return fmt::format("after {:.2f} s", delay); }

    /// As the restaurant screen's play button does, and on past every pause that was under way.
    void startLevelNow() {
        GameBean::setSelectLevel(1, 2);
        LoadLevel::loadSelectedLevel();
        waitForScene("GameHUD");
        wait(1);
    }

    /// What the town opens by itself, and what it opens through the clouds.
    static std::vector<std::string> shownOverTheLevel() {
        std::vector<std::string> shown;
        for (const char* popUp : {"p_sign", "p_sign_sdj", "challengePanel", "challengeLevel", "holidayPack", "sale",
                                  "childrensDay", "p_levelup", "p_cloud"})
            if (isShown(popUp))
                shown.emplace_back(popUp);
        return shown;
    }
};

TEST_F(DelayedOpenings, ALevelStartedBehindTheCloudsHasNoRestaurantScreenOverIt) {
    enterLobby();
    for (const double delay : delaysUpTo(1)) {
        tap(withHandler("LobbyControl.onClick_ShowShopInfor(0)"));
        wait(delay);
        startLevelNow();
        EXPECT_THAT(Scenes::names(), ElementsAre("Game2", "GameHUD")) << after(delay);
        EXPECT_THAT(shownOverTheLevel(), testing::IsEmpty()) << after(delay);
        reloadLobby();
        wait(0.6);
    }
}

TEST_F(DelayedOpenings, TheSignInChainOpensNothingInALevelStartedDuringItsPauses) {
    setHostTime("2019-06-05T12:00:00");
    preset("isSignToDay", 0);
    preset("isSignToDay_dwj", 1);
    preset("signTime_dwj", ticksAt("2019-06-05T08:00:00"));
    struct Chain {
        const char* closer;
        double pause;
        std::function<void()> open;
    };
    const Chain chains[] = {
        // The daily sign-in leads to the holiday's, and that to the challenge panel.
        {"SignInMananger.getRewards(false)", 0.5,
         [this] {
             GameBean::isSignToDay = 0;
             reloadLobby();
         }},
        {"TipsManager.closeSignSdj", 0.3,
         [this] {
             reloadLobby();
             TipsManager::instance->showSignSdj();
         }},
        // The holiday pack, when it is put away, also leads to the challenge.
        {"MarketControl.closeSDJLibao", 0.2,
         [this] {
             reloadLobby();
             MarketControl::instance->showSDJLibao();
         }},
    };
    boot();
    for (const Chain& chain : chains) {
        for (const double delay : delaysUpTo(chain.pause - stepSeconds)) {
            chain.open();
            click(chain.closer);
            wait(delay);
            startLevelNow();
            EXPECT_THAT(shownOverTheLevel(), testing::IsEmpty()) << chain.closer << " " << after(delay);
        }
    }
}

TEST_F(DelayedOpenings, ALevelUpDueInALevelWaitsForTheRestaurantScreenAndARatingIsPaidUnseen) {
    enterLobby();
    BuildSwitches::isGoogleVersion = true;
    const int gems = GameBean::playerGems + 5;
    TipsManager::instance->show5XingPingJia();
    click("TipsManager.clickPingjia");
    GameBean::addPlayerExp(GameData::playerlvData.getNextLvExp(), true);
    const int gold = GameBean::playerGolds + GameData::playerlvData.getGold();
    wait(0.5);
    startLevelNow();
    EXPECT_THAT(shownOverTheLevel(), testing::IsEmpty());
    EXPECT_FALSE(GetResControl::instance->isShowing());
    EXPECT_EQ(GameBean::playerGems, gems);

    LoadLevel::loadRestaurantScreen();
    waitForScene("ShopInforHUD");
    click("TipsManager.closeLevelUp");
    EXPECT_EQ(GameBean::playerGolds, gold);
}

} // namespace
} // namespace game
