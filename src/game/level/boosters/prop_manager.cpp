/*
 * Sells a booster for gems or gold, or gives one for a watched video. A button opens the window on
 * itself and is kept in propC_, which the later click handlers read, so the window has to be
 * opened before they run. Both ways of getting a booster meet in handOver, which adds it to the
 * button's stock, closes the window and saves. The daily video count is shared by all boosters.
 */
#include "game/level/boosters/prop_manager.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/language.h"
#include "game/foundation/ui/market_window.h"
#include "game/foundation/ui/popup_layer.h"
#include "game/level/boosters/prop_control.h"

namespace game {
namespace {

const Registered<PropManager> registered{"PropManager"};

constexpr std::string_view str_lock_cn = "等级~解锁";
constexpr std::string_view str_lock_en = "Unlock level ~";
/// What the window's ribbon needs above its frame.
constexpr float ribbonRoom = 60;

/// A booster that has a price in gems is sold for gems.
bool costsGems(const PlayerPropData& row) {
    return row.priceGems > 0;
}

int priceOf(const PlayerPropData& row) {
    // A row with 5 gems and 300 gold costs 5 gems; the gold price counts when the gem price is 0.
    return costsGems(row) ? row.priceGems : row.priceGolds;
}

} // namespace

bool PropManager::hasVideosLeft() {
    return GameBean::watchVideoGetPropNum < GameBean::watchVideoGetPropMax;
}

void PropManager::describe(Schema& schema) {
    schema.field("p_buyProp", p_buyProp);
    schema.field("b_buyItem", b_buyItem);
    schema.field("b_playVideo", b_playVideo);
    schema.field("view_unlockItemInfor", view_unlockItemInfor);
    schema.field("i_propIcon", i_propIcon);
    schema.field("sp_propIcon", sp_propIcon);
    schema.field("t_propName", t_propName);
    schema.field("t_propInfor", t_propInfor);
    schema.field("t_price", t_price);
    schema.field("t_unlockItemInfor", t_unlockItemInfor);
    schema.field("i_resIocn", i_resIocn);
    schema.handler("onClick_buyProp", this, &PropManager::onClick_buyProp);
    schema.handler("click_playVideo", this, &PropManager::click_playVideo);
    schema.handler("closeBuyProp", this, &PropManager::closeBuyProp);
}

void PropManager::start() {
    // Asking has the host fetch a video ahead of need.
    KVPlatform::HasRewardAd(ADPlatform::PAGE_PROPS);
}

void PropManager::openBuyPropWindow(PropControl& button) {
    propC_ = button;
    const PlayerPropData& row = button.data();
    // There are three sprites, so at throws for a booster number outside 0 to 2.
    i_propIcon->setSprite(sp_propIcon.at(static_cast<std::size_t>(button.booster())));
    t_propName->setText(localized(row.name_cn, row.name_en));
    t_propInfor->setText(localized(row.infor_cn, row.infor_en));
    if (button.isUnlocked())
        showOffer(row);
    else
        showLock(row);
    p_buyProp->show();
    placeWindow();
    InterfaceHub::pushWindow(p_buyProp, this, &PropManager::closeBuyProp);
}

void PropManager::placeWindow() {
    // It is the child of a panel that may stand anywhere, and its dimming covers the whole screen.
    p_buyProp->setWorldPosition({});
    const Object* panel = object().parent();
    Object* frame = p_buyProp->find("frame");
    // Without a panel or a frame to align, the window simply stays at the origin.
    if (!panel || !frame)
        return;
    const Rect covered = panel->rect();
    Vec2 top = panel->worldTransform()({covered.centre().x, covered.max.y});
    // With the canvas ending at 360 and the panel's top at 340, the frame's top is held down at
    // 300 to leave the ribbon its 60.
    top.y = std::min(top.y, canvasRect.max.y - ribbonRoom);
    // The position set is that of the frame's origin, so the distance from there to its top edge
    // comes off: a top of 300 and an edge at 200 put the origin at 100.
    frame->setWorldPosition(top - Vec2{0, frame->rect().max.y});
}

void PropManager::showOffer(const PlayerPropData& row) {
    t_price->setNumber(priceOf(row));
    i_resIocn[0]->setActive(!costsGems(row));
    i_resIocn[1]->setActive(costsGems(row));
    view_unlockItemInfor->hide();
    b_buyItem->show();
    // The button disappears when videos are switched off or used up for the day, but is merely
    // greyed while none is ready.
    b_playVideo->setActive(KVPlatform::getSwichState(RemoteSwitch::rewardedVideos) && hasVideosLeft());
    b_playVideo->setGrey(!KVPlatform::HasRewardAd(ADPlatform::PAGE_PROPS));
}

void PropManager::showLock(const PlayerPropData& row) {
    // The level takes the place of the tilde: 7 gives "Unlock level 7".
    t_unlockItemInfor->setText(fillIn(localized(str_lock_cn, str_lock_en), "~", row.unlockLevel));
    view_unlockItemInfor->show();
    b_buyItem->hide();
    b_playVideo->hide();
}

void PropManager::onClick_buyProp() {
    MusicControl::playSound(SoundName::ui_click);
    const bool inGems = costsGems(propC_->data());
    const int price = priceOf(propC_->data());
    // A balance equal to the price is enough: 300 gold passes for a price of 300, while 299 leads
    // to the market and leaves the window open with nothing charged.
    if ((inGems ? GameBean::playerGems : GameBean::playerGolds) < price) {
        MarketWindow::instance->showNotEnough(inGems ? Currency::gems : Currency::gold);
        return;
    }
    (inGems ? GameBean::addPlayerGems : GameBean::addPlayerGolds)(-price, true);
    // The price has been taken by now, so the save in handOver holds both the payment and the
    // booster.
    handOver(inGems ? "钻石购买道具" : "金币购买道具");
}

void PropManager::click_playVideo() {
    // The limit is tested before readiness, so a player who has used up the day's videos is told
    // so even while another is loaded.
    if (!hasVideosLeft())
        PopupLayer::instance->showTipes(
            localized("今天的次数用完啦，明天再来吧。", "That was the last one for today. Come back tomorrow!"));
    else if (KVPlatform::HasRewardAd(ADPlatform::PAGE_PROPS))
        KVPlatform::watchVideo(ADPlatform::PAGE_PROPS, this, &PropManager::CallBackfinishVideo);
    else
        PopupLayer::instance->showTipes(
            localized("视频还没有准备好，请稍后再试。", "The video is not ready, please try it later."));
}

void PropManager::CallBackfinishVideo() {
    MusicControl::playSound(SoundName::ui_click);
    // Counted before handOver, whose redraw and save both need the new number.
    ++GameBean::watchVideoGetPropNum;
    handOver("看视频获得道具");
    // receiveOne redraws one button, but the other boosters' video offers hang on the same count.
    InterfaceHub::updateUI();
}

void PropManager::handOver(std::string_view statistic) {
    propC_->receiveOne();
    closeBuyProp();
    // Closing hides the window without clearing propC_, so the button can still be asked for its
    // number.
    KVPlatform::StatisticsCustomEvent(fmt::format("{}{}", statistic, propC_->booster()));
    GameBean::savePlayerData();
}

void PropManager::closeBuyProp() {
    MusicControl::playSound(SoundName::ui_clickClose);
    p_buyProp->hide();
}

} // namespace game
