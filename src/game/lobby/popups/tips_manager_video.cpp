// The pop-up layer's question before a free-gems video, and the count of those watched.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"

namespace game {

void TipsManager::showCnfirmPlayerVideo() {
    MusicControl::playSound(SoundName::ui_click);
    p_playVideoConfirm->show();
    InterfaceHub::pushWindow(p_playVideoConfirm, this, &TipsManager::closeCnfirmPlayerVideo);
    // The ad icon is hidden while the question is open; closeCnfirmPlayerVideo() brings it back if
    // the lobby exists.
    KVPlatform::HideIcon();
}

void TipsManager::closeCnfirmPlayerVideo() {
    MusicControl::playSound(SoundName::ui_clickClose);
    p_playVideoConfirm->hide();
    if (LobbyControl::instance)
        LobbyControl::instance->showAdIcon();
}

void TipsManager::playVideo() {
    KVPlatform::StatisticsCustomEvent("视频广告点击");
    KVPlatform::watchVideo(ADPlatform::PAGE_FREEDO, this, &TipsManager::callBackFinishVideo);
    closeCnfirmPlayerVideo();
}

// Runs when a video has been watched. A cool-down still running means that no gems are due, so the
// call ends without counting the video.
void TipsManager::callBackFinishVideo() {
    if (GameBean::freeGemsCoolDown().isRunning())
        return;
    if (GameBean::adOpenValues < GameBean::adOpenMaxValues) {
        // Counted before the gems are paid. With a maximum of 5, the fifth video takes the count
        // from 4 to 5 and still pays; a sixth goes to the other branch, which pays nothing and
        // only tells the buttons that no cool-down is running.
        ++GameBean::adOpenValues;
        MarketPanels::instance->doCountFreeGemTime(true);
    } else {
        GameBean::adOpenValues = GameBean::adOpenMaxValues;
        MarketPanels::_updateFreeGemTime.raise();
    }
}

} // namespace game
