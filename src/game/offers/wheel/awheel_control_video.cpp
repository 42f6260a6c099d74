// The free spin for a video, and its cool-down.

#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/wheel/awheel_control.h"

namespace game {
namespace {

bool isCoolingDown() {
    return GameBean::wheelVideoCoolDown().isRunning();
}

} // namespace

void AwheelControl::setUpVideo() {
    const bool offersVideos = KVPlatform::getSwichState(RemoteSwitch::rewardedVideos);
    v_video->setActive(offersVideos);
    if (offersVideos)
        i_playVideo->object().setGrey(!KVPlatform::HasRewardAd(ADPlatform::PAGE_SPINWIN));
    // A cool-down from an earlier visit may still be running, and its display has to be started
    // again.
    if (isCoolingDown())
        startRoutine(countDown());
}

void AwheelControl::click_playVideo() {
    // The cool-down is tested first, so the message about a missing video is not shown to a player
    // who only has to wait.
    if (isCoolingDown())
        return;
    // Asked anew, as the answer that setUpVideo got may have changed since the window opened.
    if (!KVPlatform::HasRewardAd(ADPlatform::PAGE_SPINWIN)) {
        TipsManager::instance->showTipes(
            localized("视频还没有准备好，请稍后再试。", "The video is not ready, please try it later."));
        return;
    }
    KVPlatform::StatisticsCustomEvent("激励性广告点击免费抽奖");
    KVPlatform::watchVideo(ADPlatform::PAGE_SPINWIN, this, &AwheelControl::CallBackfinishVideo);
}

void AwheelControl::CallBackfinishVideo() {
    // Restarted before countDown begins, whose loop would otherwise end at once.
    GameBean::wheelVideoCoolDown().restart();
    // The false skips the price and the check of the player's gold.
    spin(false);
    startRoutine(countDown());
}

Routine AwheelControl::countDown() {
    i_playVideo->object().setGrey(true);
    t_playVideoInfor->hide();
    t_countDownTime->object().show();
    while (isCoolingDown()) {
        // The time left is read anew on each pass, so delays between passes do not add up.
        t_countDownTime->setText(hoursMinutesSeconds(GameBean::wheelVideoCoolDown().left()));
        co_await seconds(1);
    }
    t_countDownTime->object().hide();
    t_playVideoInfor->show();
}

} // namespace game
