/*
 * Runs the layer for toasts, floating fees, the level-up panel and the clouds. Toasts and fees are
 * created from templates at each call, while the panels are standing objects, hidden in start()
 * and shown when asked for. A level-up goes from showLevelUp() through a delayed routine to the
 * panel, and its reward is paid when the panel closes.
 */
#include "game/lobby/popups/tips_manager.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/language.h"
#include "game/level/counter/deduct_gold_control.h"
#include "game/lobby/popups/level_up_panel.h"
#include "game/lobby/popups/tips_control.h"

namespace game {
namespace {

constexpr float levelUpDelay = 1;
/// The topmost layer, the clouds': above the reward display.
constexpr int noticeLayer = 60;

const Registered<TipsManager> registered{"TipsManager"};

} // namespace

void TipsManager::describe(Schema& schema) {
    schema.field("pb_tips", pb_tips);
    schema.field("pb_t_deductGold", pb_t_deductGold);
    schema.field("p_levelup", p_levelup);
    schema.field("p_playVideoConfirm", p_playVideoConfirm);
    schema.field("p_cloud", p_cloud);
    schema.field("p_pingjia", p_pingjia);
    schema.field("p_sign", p_sign);
    schema.field("p_sign_sdj", p_sign_sdj);
    schema.handler("closeLevelUp", this, &TipsManager::closeLevelUp);
    schema.handler("close5XingPingJia", this, &TipsManager::close5XingPingJia);
    schema.handler("xiaci5Pingjia", this, &TipsManager::xiaci5Pingjia);
    schema.handler("clickPingjia", this, &TipsManager::clickPingjia);
    schema.handler("showSignSdj", this, &TipsManager::showSignSdj);
    schema.handler("closeSignSdj", this, &TipsManager::closeSignSdj);
    schema.handler("closeCnfirmPlayerVideo", this, &TipsManager::closeCnfirmPlayerVideo);
    schema.handler("playVideo", this, &TipsManager::playVideo);
}

// Sets both handles, so that code which knows only PopupLayer reaches this same object.
void TipsManager::wake() {
    instance = this;
    PopupLayer::instance = this;
    Prefs::savingChanged().add(this, &TipsManager::tellSaving);
}

void TipsManager::start() {
    p_levelup->object().hide();
    p_cloud->object().hide();
    hidePanels();
}

// Hides the panels directly: their close methods would also play sounds, postpone the rating or
// start the next pop-up.
void TipsManager::hidePanels() {
    for (const auto& panel : {p_pingjia, p_sign, p_sign_sdj, p_playVideoConfirm})
        panel->hide();
}

void TipsManager::onDestroy() {
    // playVideo() hands this callback to KVPlatform, and the video may still be running when the
    // layer goes.
    KVPlatform::FinishWatchVideo.remove(this, &TipsManager::callBackFinishVideo);
    Prefs::savingChanged().remove(this, &TipsManager::tellSaving);
}

void TipsManager::tellSaving(bool saving) {
    // The save that fails is most often the one that a reward has just made, and the reward's display would cover it.
    auto& notice = pb_tips.create<TipsControl>(object());
    notice.setText(saving ? localized("游戏进度又能保存了", "Progress is being saved again.")
                          : localized("游戏进度没能保存，正在重试……", "Progress is not being saved. Retrying..."));
    notice.object().setLayer(noticeLayer);
}

void TipsManager::showTipes(const std::string& str) {
    pb_tips.create<TipsControl>(object()).setText(str);
}

void TipsManager::create_t_deductGold(int num, Vec2 position) {
    auto& penalty = pb_t_deductGold.create<DeductGoldControl>(object());
    // The fee becomes a child of this layer but is placed in world space, so it appears at the
    // caller's point wherever the layer lies.
    penalty.object().setWorldPosition(position);
    penalty.setData(num);
}

void TipsManager::showLevelUp() {
    startRoutine(logicLevelUp());
}

Routine TipsManager::logicLevelUp() {
    co_await seconds(levelUpDelay);
    // A level started meanwhile leaves the panel to the restaurant screen after it, as a level-up in a level does.
    if (LoadLevel::isLevelUpOrLoading()) {
        // ShopInforControl::init() takes this flag, clears it and shows the level-up then.
        GameBean::isGameHUDLvUp = true;
        co_return;
    }
    p_levelup->refresh();
    p_levelup->object().show();
    // Going back closes the panel through closeLevelUp() as well, so that way out also pays the
    // reward.
    InterfaceHub::pushWindow(p_levelup->object(), this, &TipsManager::closeLevelUp);
}

void TipsManager::closeLevelUp() {
    MusicControl::playSound(SoundName::ui_clickClose);
    // The amounts are read from the same source that refresh() printed. They match what the player
    // saw as long as the level has not changed since.
    GameBean::addPlayerGolds(GameData::playerlvData.getGold(), false);
    GameBean::addPlayerGems(GameData::playerlvData.getGem(), true);
    p_levelup->object().hide();
}

void TipsManager::levelUp(int exp) {
    GameBean::addPlayerExp(exp, true);
}

void TipsManager::showCloud() {
    p_cloud->object().show();
}

// Only starts the parting animation. The object stays shown meanwhile, so isCloudShown() remains
// true.
void TipsManager::outCloud() {
    p_cloud->setTrigger("out");
}

} // namespace game
