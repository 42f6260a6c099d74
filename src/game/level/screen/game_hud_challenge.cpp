// The level screen during a challenge: the result, and the question whether to give up.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/market_window.h"
#include "game/foundation/ui/popup_layer.h"
#include "game/level/context/game_manager.h"
#include "game/level/context/sprint_progress.h"
#include "game/level/screen/challenge_panels.h"
#include "game/level/screen/challenge_path.h"

namespace game {
namespace {

// The price of trying a lost level again; the path's first level is free, as `retry_activity`
// decides.
constexpr int retryGems = 20;

enum class Face { won, lost, quit };

// Sets each switch of the panel for the given face, whatever was shown before. The panel can
// therefore go from the lost result to the quit question and back without leftovers of the other
// face.
void showFace(const ChallengePanel& panel, Face face) {
    const bool asksToQuit = face == Face::quit;
    panel.p_activityEnd->show();
    panel.i_quitTips->setActive(asksToQuit);
    panel.b_quitActivity->setActive(asksToQuit);
    panel.b_closeQuit->setActive(asksToQuit);
    panel.b_close->setActive(!asksToQuit);
    panel.b_continueActivity->setActive(face == Face::won);
    panel.b_retryActivity->setActive(face == Face::lost);
    panel.i_endLoseTips->setActive(face == Face::lost);
    // The same condition under which `retry_activity` asks for gems.
    panel.i_retryBack->setActive(ChallengeState::progress_level != 0);
    panel.osso_activityEnd->object().setActive(!asksToQuit);
    if (!asksToQuit)
        panel.osso_activityEnd->play(face == Face::won ? "win" : "lose");
}

// Reads the progress at the moment of the call, so a won level must be reported before
// `progress_level` is raised.
std::string levelName() {
    return "dw_level_" + KVPlatform::shortLevelName(ChallengeState::progress_chapter, ChallengeState::progress_level);
}

/// Whether another level may be started today; if the time is up, the player is told so.
bool mayPlayOn() {
    // Tested first, so a shop whose time is up gives its own message even if the whole event is
    // over too. An event that is neither open nor over is refused without a message.
    if (ChallengeState::isEndThisChapter) {
        PopupLayer::instance->showTipes("本店铺挑战时间已到！请挑战下一个店铺！");
        return false;
    }
    if (ChallengeState::isOpenActivity == EventState::over)
        PopupLayer::instance->showTipes("活动时间已到！请退出当前界面！");
    return ChallengeState::isOpenActivity == EventState::open;
}

// With too few gems it opens the market window and takes nothing; exactly 20 are enough and leave
// 0. The payment is saved at once, before the level is started again.
bool payForRetry() {
    if (GameBean::playerGems < retryGems) {
        MarketWindow::instance->showNotEnough(Currency::gems);
        return false;
    }
    GameBean::addPlayerGems(-retryGems, true);
    GameBean::savePlayerData();
    return true;
}

} // namespace

void ChallengePanel::describe(Schema& schema) {
    schema.field("p_activityEnd", p_activityEnd);
    schema.field("osso_activityEnd", osso_activityEnd);
    schema.field("challengePath", challengePath);
    schema.field("i_quitTips", i_quitTips);
    schema.field("i_endLoseTips", i_endLoseTips);
    schema.field("i_retryBack", i_retryBack);
    schema.field("b_close", b_close);
    schema.field("b_retryActivity", b_retryActivity);
    schema.field("b_continueActivity", b_continueActivity);
    schema.field("b_quitActivity", b_quitActivity);
    schema.field("b_closeQuit", b_closeQuit);
}

void GameHUD::describeChallenge(Schema& schema) {
    challenge_.describe(schema);
    schema.handler("closeActivityEnd", this, &GameHUD::closeActivityEnd);
    schema.handler("retry_activity", this, &GameHUD::retry_activity);
    schema.handler("continueActicity", this, &GameHUD::continueActicity);
    schema.handler("quitActivity", this, &GameHUD::quitActivity);
    schema.handler("closeQuit", this, &GameHUD::closeQuit);
}

// Shows the result, reports it and saves the progress. The order matters: `showFace` still reads
// the index of the level just played, while `setLevelState` needs the one that a win has moved on
// to.
void GameHUD::showActivityEnd() {
    if (FrameworkInit::isDebug)
        isActivityWin = debugWin;
    showFace(challenge_, isActivityWin ? Face::won : Face::lost);
    // `exchange` sets the flag and returns its old value, so the event is sent only if the flag
    // was not yet set.
    if (!std::exchange(ChallengeState::isJoinGame, true))
        KVPlatform::StatisticsCustomEvent("dw_gamejoin");
    if (isActivityWin)
        reportChallengeWin();
    else
        reportChallengeLoss();
    // After a win `progress_level` is already one higher. Winning the level at index 2 makes it 3,
    // so stops 0 to 2 get their marks and the boat lies at 3. After a loss it still names the lost
    // level, which is greyed out.
    setLevelState(ChallengeState::progress_level, isActivityWin, false);
    ChallengeState::saveActivityData();
    GameBean::savePlayerData();
}

void GameHUD::reportChallengeWin() {
    KVPlatform::CustomEventLevelSuccess(levelName(), starEndNum, GameManager::instance->unservedGuests(), 0);
    end_.eff_piaodai->play();
    // Follows the report above, which names the level by this number.
    ++ChallengeState::progress_level;
    ChallengeState::unlockAwarde();
    SprintProgress::made.raise(SprintGoal::wonLevels, 1);
}

void GameHUD::reportChallengeLoss() {
    // Counts each showing of the lost result, also the one to which `closeQuit` returns. The first
    // makes it 1; the second makes it 2, opens the challenge panel and starts the count again.
    if (++failCount > 1) {
        failCount = 0;
        ChallengePanels::instance->showActivity();
    }
    KVPlatform::CustomEventLevelFail(levelName(), GameManager::instance->unservedGuests(), failPercent);
}

void GameHUD::showActivityQuit() {
    MusicControl::playSound(SoundName::ui_click);
    showFace(challenge_, Face::quit);
    setLevelState(ChallengeState::progress_level, false, true);
}

void GameHUD::setLevelState(int level, bool asWon, bool isQuit) {
    ChallengePath& path = *challenge_.challengePath;
    // Comes first because it clears the grey and turns the boat forward, which would undo the two
    // steps below.
    path.show(level);
    if (!asWon)
        path.pointBack();
    // Asking whether to quit turns the boat round but does not mark the level as lost. `level`
    // must be a valid stop here, as it is after a loss, when the path is not yet complete.
    if (!asWon && !isQuit)
        path.greyOut(level);
}

void GameHUD::closeActivityEnd() {
    MusicControl::playSound(SoundName::ui_clickClose);
    const bool isTimeUp = ChallengeState::isEndThisChapter || ChallengeState::isOpenActivity == EventState::over;
    // After a win, or when the time is up, there is nothing to give up, so the player leaves at
    // once and the progress is kept. After a loss in an open event the quit question comes first,
    // and `actPanelState` makes `closeQuit` return to the result.
    if (isActivityWin || isTimeUp) {
        quitActivity(false);
    } else if (ChallengeState::isOpenActivity == EventState::open) {
        actPanelState = true;
        showActivityQuit();
    }
}

void GameHUD::retry_activity() {
    MusicControl::playSound(SoundName::ui_click);
    // The order of the tests keeps the gems: time is checked before payment, and at level 0
    // `payForRetry` is not called at all.
    if (mayPlayOn() && (ChallengeState::progress_level == 0 || payForRetry()))
        ChallengePanels::instance->showActivityLevelInfor();
}

void GameHUD::continueActicity() {
    MusicControl::playSound(SoundName::ui_click);
    if (!mayPlayOn())
        return;
    // With the path complete there is no further level to open, so this leads to the lobby and
    // keeps the progress.
    if (ChallengeState::isPathWon()) {
        quitActivity(false);
    } else {
        ChallengeState::gameHudState = false;
        ChallengePanels::instance->showActivityLevelInfor();
    }
}

// Leaves the challenge for the lobby. With `isResetLevelProgress` the path is given up: the
// progress goes back to level 0 and is saved. With false the player can come back to the same
// level.
void GameHUD::quitActivity(bool isResetLevelProgress) {
    MusicControl::playSound(SoundName::ui_click);
    ChallengeState::isPlayActivityMode = false;
    ChallengeState::isAutoShowActivityPanel = true;
    // Both settings are global. The level may be left from a pause or during the faster music of
    // the last seconds, and the lobby must not inherit either.
    Time::setScale(1);
    MusicControl::setMusicSpeed(1);
    LoadLevel::loadLobby();
    KVPlatform::CustomEventChallengeTime(DateTime::now() - ChallengeState::challenge_time);
    KVPlatform::HideNative();
    if (isResetLevelProgress) {
        ChallengeState::gameHudState = true;
        ChallengeState::progress_level = 0;
        ChallengeState::saveActivityData();
    }
}

void GameHUD::closeQuit() {
    MusicControl::playSound(SoundName::ui_clickClose);
    if (actPanelState)
        showActivityEnd();
    else
        challenge_.p_activityEnd->hide();
    // The question was asked during a pause, so the time is stopped again and the pause panel is
    // put back, registered anew as a window that closes through `closePause`.
    if (isPauseGame) {
        Time::setScale(0);
        pause_.p_pause->show();
        InterfaceHub::pushWindow(pause_.p_pause, this, &GameHUD::closePause);
    }
}

} // namespace game
