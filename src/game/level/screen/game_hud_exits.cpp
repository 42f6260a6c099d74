// The ways out of a level, and the free gem on its end panel.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/restaurant_screen.h"
#include "game/foundation/ui/reward_display.h"

namespace game {
namespace {

// The second win in a row of counting brings the advert: from 0, the first win makes 1 and shows
// none, the second makes 2, shows it and starts again at 0.
constexpr int winsPerAdvert = 2;

// An exit taken from the pause panel does not pass through closePause, so time would still stand
// at scale 0, with a native advert perhaps on the screen. This puts both right, along with the
// music speed.
void restoreTempo() {
    Time::setScale(1);
    MusicControl::setMusicSpeed(1);
    KVPlatform::HideNative();
}

void leaveForRestaurantScreen() {
    restoreTempo();
    LoadLevel::loadRestaurantScreen();
    RestaurantScreen::isOpenUpgrade = true;
}

void showVideoAdvert(std::string_view placement) {
    if (FrameworkInit::isAdMode)
        KVPlatform::ShowInterstitialVideoAD(placement);
}

void countWinTowardsAdvert() {
    // The count goes up before the mode is looked at, so wins outside advert mode count too and
    // are not reset. If the mode is then switched on, the next win can bring the advert at once.
    if (++GameBean::adTimes >= winsPerAdvert && FrameworkInit::isAdMode) {
        showVideoAdvert(ADPlatform::PAGE_SUCCESS);
        GameBean::adTimes = 0;
    }
    GameBean::saveADShowTimes();
}

} // namespace

void GameHUD::describeExits(Schema& schema) {
    schema.handler("contineGame", this, &GameHUD::contineGame);
    schema.handler("goToUpgrade", this, &GameHUD::goToUpgrade);
    schema.handler("backToLobby", this, &GameHUD::backToLobby);
    schema.handler("retry", this, &GameHUD::retry);
    schema.handler("click_share", this, &GameHUD::click_share);
    schema.handler("showGetFreeGemsPanel", this, &GameHUD::showGetFreeGemsPanel);
    schema.handler("judgeShowGet2Golds", this, &GameHUD::judgeShowGet2Golds);
}

// Also plays the click and leaves through goToUpgrade. The advert is chosen first, while isWin
// still describes this level.
void GameHUD::contineGame() {
    if (isWin)
        countWinTowardsAdvert();
    else
        showVideoAdvert(ADPlatform::PAGE_FAIL);
    goToUpgrade();
    MusicControl::playMusic(MusicName::bg_lobby);
}

void GameHUD::goToUpgrade() {
    MusicControl::playSound(SoundName::ui_click);
    leaveForRestaurantScreen();
}

// In a challenge the level is not left yet: the quit question takes the place of the pause panel,
// and time must run again because showPause stopped it.
void GameHUD::backToLobby() {
    if (!ChallengeState::isPlayActivityMode) {
        leaveForRestaurantScreen();
        return;
    }
    Time::setScale(1);
    showActivityQuit();
    pause_.p_pause->hide();
}

void GameHUD::retry() {
    showVideoAdvert(ADPlatform::PAGE_RESTART);
    restoreTempo();
    MusicControl::playSound(SoundName::ui_click);
    LoadLevel::loadSelectedLevel();
}

void GameHUD::showShareIcon() {
    // The offer needs all three: the remote switch, a win count below the maximum and an advert
    // that is ready. With a maximum of 3, a count of 2 still shows the button and 3 hides it.
    end_.b_getFreeGems->setActive(KVPlatform::getSwichState(RemoteSwitch::rewardedVideos) &&
                                  GameBean::watchVideoWinNum < GameBean::watchVideoWinMax &&
                                  KVPlatform::HasRewardAd(ADPlatform::PAGE_FREE));
    end_.b_share->hide();
}

void GameHUD::click_share() {
    startRoutine(SdkContorl::ShowShare());
}

// Nothing is paid here; the gem and the count wait for CallBackWatchVideo.
void GameHUD::click_getFreeGems() {
    KVPlatform::watchVideo(ADPlatform::PAGE_FREE, this, &GameHUD::CallBackWatchVideo);
}

// Hides the button first, so that this panel does not go on offering the video, then raises and
// saves the count that showShareIcon compares with the maximum.
void GameHUD::CallBackWatchVideo() {
    end_.b_getFreeGems->hide();
    ++GameBean::watchVideoWinNum;
    GameBean::saveWatchVideoWinNum();
    RewardDisplay::instance->setDate({{RewardKind::gems, 1, 1}});
    GameBean::addPlayerGems(1, true);
    GameBean::savePlayerData();
}

void GameHUD::judgeShowGet2Golds() {
    if (!FrameworkInit::isAdMode)
        return;
    // Counts down by one for each call in advert mode and draws a new number on reaching 0: 3
    // becomes 2 and stays, while 1 becomes 0 and is replaced before the save.
    if (--GameBean::openGetDoubleGoldsNum <= 0)
        GameBean::openGetDoubleGoldsNum = Random::range(GameBean::noWatchVideoNumMin, GameBean::noWatchVideoNumMax);
    GameBean::saveWatchVideoNum();
}

} // namespace game
