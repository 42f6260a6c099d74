// The back key outside levels, and the quit dialog.

#include "game/foundation/host/kv_platform.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/loading/loading_hud_control.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/market/market_control.h"

namespace game {
namespace {

bool isBackKeyHeldOff() {
    // The two pop-ups may be absent from the scene, so each is asked only if its instance exists;
    // one that is absent holds nothing off.
    const bool showsRewards = GetResControl::instance && GetResControl::instance->isShowing();
    const bool showsSignIn = TipsManager::instance && TipsManager::instance->p_sign->shown();
    return GuideManange::isDoGuide || LoadingHUDControl::instance || InterfaceHub::isInGame || showsRewards ||
           showsSignIn;
}

} // namespace

void MarketControl::update() {
    // The order matters: closeTopWindow() acts as well as answers, so it must run only after a
    // press that is not held off. The exit dialog follows only when it reports that it closed
    // nothing.
    if (App::backPressed() && !isBackKeyHeldOff() && !closeTopWindow())
        KVPlatform::ShowExitDialog();
}

void MarketControl::showQuitGame() {
    openWindow(*p_quitGame, &MarketControl::closeQuitGame);
}

void MarketControl::closeQuitGame() {
    closeWindow(*p_quitGame);
}

void MarketControl::quitGame() {
    App::quit();
}

} // namespace game
