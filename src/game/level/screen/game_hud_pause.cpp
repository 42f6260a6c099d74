// Pausing, the back key, the settings and the debug buttons.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/loading/loading_hud_control.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/level/context/game_manager.h"

namespace game {
namespace {

// Given before scaling: showNative multiplies the width and the height by their own screen scales,
// so at 1.5 for both the advert is 630 by 420.
constexpr Vec2 advertSize{420, 280};
constexpr Vec2 panelAlone{0, -52};
constexpr Vec2 panelBesideAdvert{-320, -52};

} // namespace

void GameHUD::describePause(Schema& schema) {
    pause_.describe(schema);
    schema.handler("showPause", this, &GameHUD::showPause);
    schema.handler("closePause", this, &GameHUD::closePause);
    schema.handler("showSetting", this, &GameHUD::showSetting);
    schema.handler("closeSetting", this, &GameHUD::closeSetting);
    schema.handler("debug_endWin", this, &GameHUD::debug_endWin);
    schema.handler("debug_endFail", this, &GameHUD::debug_endFail);
}

// The order of the tests matters, because closeTopWindow acts as well as answers. It comes last,
// so the back key closes a window only when the level may be interrupted and nothing is loading,
// and the pause opens only if no window was closed.
void GameHUD::update() {
    if (App::backPressed() && canBeInterrupted() && !LoadingHUDControl::instance && !InterfaceHub::closeTopWindow())
        showPause();
}

// Only the loss of focus matters here. Getting it back does not resume the level; the pause panel
// stays until it is closed.
void GameHUD::onFocus(bool focused) {
    if (!focused && canBeInterrupted() && !isEnd && !FrameworkInit::isDebug)
        showPause();
}

// Shared by the back key and the loss of focus: neither may pause during a lesson, under the
// target sign or over the end panel.
bool GameHUD::canBeInterrupted() const {
    return !lessons::running() && !banner_.p_tagert->object().active() && !end_.p_end->active();
}

// Does nothing if the panel is already open, so a back key and a loss of focus together do not
// push the window or raise the event twice.
void GameHUD::showPause() {
    if (pause_.p_pause->active() || isResultShown())
        return;
    MusicControl::playSound(SoundName::ui_click);
    isPauseGame = true;
    pause_.p_pause->show();
    Time::setScale(0);
    MusicControl::pauseMusic();
    // Hands over closePause as the way to close this window, so that closing it from outside also
    // restores time and music.
    InterfaceHub::pushWindow(pause_.p_pause, this, &GameHUD::closePause);
    puaseGame.raise();
    showNative();
}

// The panel moves 320 to the left only when a native advert is there to fill the space. In the
// other case an interstitial is asked for and the panel goes back to the middle, which matters
// after an earlier pause that had moved it.
void GameHUD::showNative() {
    const bool hasAdvert = FrameworkInit::isAdMode && KVPlatform::HasNative(ADPlatform::PAGE_PAUSE);
    if (hasAdvert)
        SdkContorl::ShowNativeOnGameEnd(
            pause_.ads_targetPos->worldPosition(), static_cast<int>(FrameworkInit::screenScaleWidth * advertSize.x),
            static_cast<int>(FrameworkInit::screenScaleHeight * advertSize.y), ADPlatform::PAGE_PAUSE);
    else
        SdkContorl::ShowInterstitial(ADPlatform::PAGE_PAUSE);
    pause_.ads_pausePosition->setPosition(hasAdvert ? panelBesideAdvert : panelAlone);
}

// Mirrors showPause: each thing stopped there is started again here, and the native advert goes
// with the panel.
void GameHUD::closePause() {
    MusicControl::playSound(SoundName::ui_clickClose);
    isPauseGame = false;
    pause_.p_pause->hide();
    Time::setScale(1);
    MusicControl::resamePlayMusic();
    resumeGame.raise();
    KVPlatform::HideNative();
}

void GameHUD::showSetting() {
    MusicControl::playSound(SoundName::ui_click);
    pause_.p_setting->show();
    InterfaceHub::pushWindow(pause_.p_setting, this, &GameHUD::closeSetting);
}

void GameHUD::closeSetting() {
    MusicControl::playSound(SoundName::ui_click);
    pause_.p_setting->hide();
}

void GameHUD::initDebug() {
    pause_.view_debug->setActive(FrameworkInit::isDebug);
}

void GameHUD::debug_endWin() {
    setEarnGolds(GameManager::instance->data_targetGolds, 0, 0);
    // Must follow setEarnGolds, which works out starEndNum again through setStar and would
    // overwrite this value.
    starEndNum = static_cast<int>(bar_.i_stars.size());
    endForDebugging(true);
}

void GameHUD::debug_endFail() {
    endForDebugging(false);
}

void GameHUD::endForDebugging(bool asWon) {
    debugWin = asWon;
    // Stops the running routines before showEnd starts; the other way round, the end routine would
    // be stopped too.
    stopRoutines();
    startRoutine(showEnd());
}

} // namespace game
