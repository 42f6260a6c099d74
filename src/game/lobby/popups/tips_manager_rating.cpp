// The pop-up layer's rating prompt.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/build_switches.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/popups/tips_manager.h"

namespace game {
namespace {

// Levels until the prompt comes again.
constexpr int fewestAfterClose = 3;
constexpr int mostAfterClose = 5;
constexpr int fewestAfterLater = 6;
constexpr int mostAfterLater = 10;

constexpr Reward ratingReward{RewardKind::gems, 5, 3};
constexpr float rewardDelay = 1.5F;

} // namespace

void TipsManager::show5XingPingJia() {
    if (!KVPlatform::getSwichState(RemoteSwitch::rating))
        return;
    p_pingjia->show();
    InterfaceHub::pushWindow(p_pingjia, this, &TipsManager::close5XingPingJia);
}

void TipsManager::close5XingPingJia() {
    postponeRating(fewestAfterClose, mostAfterClose);
}

void TipsManager::xiaci5Pingjia() {
    postponeRating(fewestAfterLater, mostAfterLater);
}

void TipsManager::postponeRating(int fewestLevels, int mostLevels) {
    MusicControl::playSound(SoundName::ui_clickClose);
    p_pingjia->hide();
    if (GameBean::rate_playLevelCount < 1)
        GameBean::rate_playLevelCount = Random::range(fewestLevels, mostLevels + 1);
}

void TipsManager::clickPingjia() {
    if (!BuildSwitches::isGoogleVersion) {
        KVPlatform::GotoMarket();
        return;
    }
    if (Host::present())
        App::openUrl(BuildSwitches::storeLink);
    KVPlatform::ShowRate();
    getRateAwarde();
}

void TipsManager::getRateAwarde() {
    GameBean::isRateGame = true;
    GameBean::saveRateData();
    // Paid now and shown later: a game that ends in between must not stay rated and unpaid.
    GameBean::addPlayerGems(ratingReward.amount, false);
    p_pingjia->hide();
    startRoutine(getAwarde());
}

Routine TipsManager::getAwarde() {
    co_await seconds(rewardDelay);
    // The gems are paid already, and the screens of a level on its way read the purse as they start.
    if (!LoadLevel::isLevelUpOrLoading())
        GetResControl::instance->setDate(RewardList(1, ratingReward));
}

} // namespace game
