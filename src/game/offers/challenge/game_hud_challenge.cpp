// The level screen during a challenge: the result, and the question whether to give up.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/offers/challenge/activity_mananger.h"

namespace game {
namespace {

// One panel serves as result and as question: the question swaps the plain close button for the
// quit and stay buttons. Each part is set on every call, so nothing remains from the last showing.
void showPanel(const ChallengePanel& panel, bool asksToQuit, bool isLost) {
    panel.p_activityEnd->show();
    panel.i_quitTips->setActive(asksToQuit);
    panel.b_quitActivity->setActive(asksToQuit);
    panel.b_closeQuit->setActive(asksToQuit);
    panel.b_close->setActive(!asksToQuit);
    panel.i_endLoseTips->setActive(isLost);
}

} // namespace

void GameHUD::describeChallenge(Schema& schema) {
    challenge_.describe(schema);
    schema.handler("quitActivity", this, &GameHUD::quitActivity);
    schema.handler("closeQuit", this, &GameHUD::closeQuit);
}

void GameHUD::showActivityEnd() {
    showPanel(challenge_, false, !isActivityWin);
    GameBean::savePlayerData();
}

void GameHUD::showActivityQuit() {
    MusicControl::playSound(SoundName::ui_click);
    showPanel(challenge_, true, false);
}

// The mode ends before the lobby loads, so the day can move on there. With the argument true the
// path returns to its first level; with false the player keeps the level reached.
void GameHUD::quitActivity(bool isResetLevelProgress) {
    MusicControl::playSound(SoundName::ui_click);
    ActivityMananger::isPlayActivityMode = false;
    ActivityMananger::isAutoShowActivityPanel = true;
    if (isResetLevelProgress)
        ActivityMananger::progress_level = 0;
    // Undoes a pause, which leaves the scale at 0.
    Time::setScale(1);
    LoadLevel::loadLobby();
    KVPlatform::HideNative();
}

void GameHUD::closeQuit() {
    MusicControl::playSound(SoundName::ui_clickClose);
    challenge_.p_activityEnd->hide();
    // If the question was asked from a paused game, the player goes back to the pause panel with
    // time stopped; otherwise play simply goes on.
    if (isPauseGame) {
        Time::setScale(0);
        pause_.p_pause->show();
        InterfaceHub::pushWindow(pause_.p_pause, this, &GameHUD::closePause);
    }
}

} // namespace game
