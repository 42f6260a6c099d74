#include "game/offers/market/market_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/map/lobby_control.h"

namespace game {
namespace {

const Registered<MarketControl> registered{"MarketControl"};

} // namespace

void MarketControl::describe(Schema& schema) {
    InterfaceHub::describe(schema);
    schema.field("MarktingCanvas", MarktingCanvas);
    schema.field("p_ui", p_ui);
    schema.field("p_market", p_market);
    schema.field("p_notEnoughCoins", p_notEnoughCoins);
    schema.field("p_notEnoughGems", p_notEnoughGems);
    schema.field("p_xinshoulibao", p_xinshoulibao);
    schema.field("p_xianshitehui", p_xianshitehui);
    schema.field("p_chaozhilibao", p_chaozhilibao);
    schema.field("p_wsj_libao", p_wsj_libao);
    schema.field("p_sdj_libao", p_sdj_libao);
    schema.field("mPiggy", mPiggy);
    schema.field("p_quitGame", p_quitGame);
    schema.handler("showQuitGame", this, &MarketControl::showQuitGame);
    schema.handler("closeQuitGame", this, &MarketControl::closeQuitGame);
    schema.handler("quitGame", this, &MarketControl::quitGame);
}

void MarketControl::wake() {
    instance = this;
}

void MarketControl::start() {
    isInGame = false;
}

void MarketControl::showPanel(Object& panel) {
    MarktingCanvas->show();
    panel.show();
}

void MarketControl::openWindow(Object& panel, void (MarketControl::*close)()) {
    MusicControl::playSound(SoundName::ui_click);
    showPanel(panel);
    pushWindow(panel, this, close);
    KVPlatform::HideIcon();
}

void MarketControl::closeWindow(Object& panel) {
    MusicControl::playSound(SoundName::ui_clickClose);
    panel.hide();
    MarktingCanvas->setActive(p_market->active() || p_xinshoulibao->active() || p_xianshitehui->active());
    if (LobbyControl::instance)
        LobbyControl::instance->showAdIcon();
}

void MarketControl::closePack(Object& panel) {
    SdkContorl::ShowInterstitial(ADPlatform::PAGE_CLOSE);
    closeWindow(panel);
}

void MarketControl::showMarket(MarketPage page) {
    KVPlatform::StatisticsCustomEvent("商城进入次数");
    if (page == MarketPage::gems)
        ++GameBean::clickShopTodayCount;
    p_notEnoughCoins->hide();
    p_notEnoughGems->hide();
    openWindow(*p_market, &MarketControl::closeMarket);
}

void MarketControl::closeMarket() {
    SdkContorl::ShowInterstitial(ADPlatform::PAGE_SHOP);
    closeWindow(*p_market);
}

void MarketControl::showNotEnough(Currency priceType) {
    if (priceType == Currency::gems)
        KVPlatform::StatisticsCustomEvent("钻石不足提示界面弹出");
    openWindow(priceType == Currency::gold ? *p_notEnoughCoins : *p_notEnoughGems,
               &MarketControl::onClick_CloseNotEnough);
}

void MarketControl::onClick_CloseNotEnough() {
    p_notEnoughCoins->hide();
    closeWindow(*p_notEnoughGems);
}

void MarketControl::showXinshoulibao() {
    openWindow(*p_xinshoulibao, &MarketControl::closeXinshoulibao);
}

void MarketControl::closeXinshoulibao() {
    closePack(*p_xinshoulibao);
}

void MarketControl::showXianshitehui() {
    openWindow(*p_xianshitehui, &MarketControl::closeXianshitehui);
}

void MarketControl::closeXianshitehui() {
    closePack(*p_xianshitehui);
}

void MarketControl::showChaozhiLibao() {
    openWindow(*p_chaozhilibao, &MarketControl::closeChaozhiLibao);
}

void MarketControl::closeChaozhiLibao() {
    closePack(*p_chaozhilibao);
}

void MarketControl::showWSJLibao() {
    if (!GameBean::isBuyWSJLibao)
        showPanel(*p_wsj_libao);
}

void MarketControl::showSDJLibao() {
    showPanel(*p_sdj_libao);
    pushWindow(p_sdj_libao, this, &MarketControl::closeSDJLibao);
}

void MarketControl::closeSDJLibao() {
    closeWindow(*p_sdj_libao);
}

void MarketControl::showPiggyBank() {
    showPanel(*mPiggy);
}

} // namespace game
