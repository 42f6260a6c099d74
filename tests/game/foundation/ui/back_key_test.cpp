/*
 * Opens windows over one another on a blank stage and checks what the back key does with them. A
 * press closes the window opened last, does nothing while something holds the key off, or asks the
 * host to exit once no window is left. The cases open windows through shared singletons and count
 * the "ShowExitDialog" calls that reach the host.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/market/market_control.h"
#include "support/blank_stage_test.h"

namespace game {
namespace {

class BackKey : public test::BlankStageTest {
protected:
    void SetUp() override {
        useHost();
        bootToBlankStage();
    }
    std::size_t exitDialogs() { return calls("ShowExitDialog").size(); }
};

TEST_F(BackKey, ClosesTheLatestWindowFirstAndThenAsksToExit) {
    MarketControl::instance->showQuitGame();
    TipsManager::instance->showCnfirmPlayerVideo();
    back();
    EXPECT_FALSE(isShown("p_playVideoConfirm"));
    EXPECT_TRUE(isShown("p_quitGame"));
    back();
    EXPECT_FALSE(MarketControl::instance->MarktingCanvas->shown());
    EXPECT_EQ(exitDialogs(), 0U);
    back();
    // Two presses used up the two windows, so the third is the first to find none.
    EXPECT_EQ(exitDialogs(), 1U);
}

TEST_F(BackKey, SkipsAWindowThatItsOwnButtonClosed) {
    MarketControl::instance->showQuitGame();
    click("MarketControl.closeQuitGame");
    back();
    EXPECT_EQ(exitDialogs(), 1U);
}

TEST_F(BackKey, IsHeldOffByLessonsLevelsTheSignInAndRewards) {
    // Both flags are static, so each is cleared before the next is tried; left set, it would hide
    // whether the other holds the key off by itself.
    for (bool* flag : {&GuideManange::isDoGuide, &InterfaceHub::isInGame}) {
        *flag = true;
        back();
        *flag = false;
    }
    TipsManager::instance->p_sign->show();
    back();
    TipsManager::instance->p_sign->hide();
    GetResControl::instance->setDate({});
    back();
    EXPECT_EQ(exitDialogs(), 0U);
}

TEST_F(BackKey, TheQuitDialogLeavesAnOpenMarketAloneOrEndsTheGame) {
    MarketControl::instance->showMarket(MarketPage::gold);
    MarketControl::instance->showQuitGame();
    back();
    EXPECT_TRUE(MarketControl::instance->p_market->shown());

    MarketControl::instance->showQuitGame();
    click("MarketControl.quitGame");
    EXPECT_TRUE(game().engine().quitRequested());
}

} // namespace
} // namespace game
