/*
 * Opens and closes the panels that share the market's canvas. Panels opened through openWindow are
 * paired with the method that the back key calls to close them, while showPanel alone only brings
 * a panel up. The close methods go through closeWindow, which hides the canvas once no other panel
 * is open. On waking, the object publishes itself through its own and its base classes' instance
 * pointers and subscribes to the events that drive the countdowns. Closing the holiday pack also
 * starts a short routine that may bring up the challenge.
 */
#include "game/offers/market/market_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/scene_moment.h"
#include "game/lobby/map/lobby_control.h"
#include "game/offers/challenge/activity_mananger.h"
#include "game/offers/holiday/activity_sdj_libao_manager.h"
#include "game/offers/packs/market_te_hui_control.h"
#include "game/offers/packs/seven_days.h"

#include <algorithm>

namespace game {
namespace {

const Registered<MarketControl> registered{"MarketControl"};

constexpr float challengeDelay = 0.2F;

} // namespace

// Scenes refer to these fields and handlers by the quoted names, so renaming one here means
// changing the scenes too. The base class describes its own fields first.
void MarketControl::describe(Schema& schema) {
    MarketPanels::describe(schema);
    schema.field("p_market", p_market);
    schema.field("pages", pages);
    schema.field("selectedTabs", selectedTabs);
    schema.field("p_gemItem_0", p_gemItem_0);
    schema.field("b_getFreeGem", b_getFreeGem);
    schema.field("t_getFreeGemCdTime", t_getFreeGemCdTime);
    schema.field("p_notEnoughCoins", p_notEnoughCoins);
    schema.field("p_notEnoughGems", p_notEnoughGems);
    schema.field("p_xianshitehui", p_xianshitehui);
    schema.field("p_chaozhilibao", p_chaozhilibao);
    schema.field("p_wsj_libao", p_wsj_libao);
    schema.field("p_7dayPackage", p_7dayPackage);
    schema.field("mPiggy", mPiggy);
    schema.field("p_quitGame", p_quitGame);
    schema.handler("showMarket", this, &MarketControl::showMarket);
    schema.handler("closeMarket", this, &MarketControl::closeMarket);
    schema.handler("clickTable", this, &MarketControl::clickTable);
    schema.handler("clickVideo", this, &MarketControl::clickVideo);
    schema.handler("onClick_CloseNotEnough", this, &MarketControl::onClick_CloseNotEnough);
    schema.handler("onClick_showMarketGems", this, &MarketControl::onClick_showMarketGems);
    schema.handler("closeXinshoulibao", this, &MarketControl::closeXinshoulibao);
    schema.handler("closeXianshitehui", this, &MarketControl::closeXianshitehui);
    schema.handler("closeChaozhiLibao", this, &MarketControl::closeChaozhiLibao);
    schema.handler("closeWSJLibao", this, &MarketControl::closeWSJLibao);
    schema.handler("closeSDJLibao", this, &MarketControl::closeSDJLibao);
    schema.handler("showQuitGame", this, &MarketControl::showQuitGame);
    schema.handler("closeQuitGame", this, &MarketControl::closeQuitGame);
    schema.handler("quitGame", this, &MarketControl::quitGame);
}

void MarketControl::wake() {
    instance = this;
    // Callers that know only the base types reach this object through these two pointers, so they
    // have to be set along with its own.
    MarketWindow::instance = this;
    MarketPanels::instance = this;
    _updateFreeShow.add(this, &MarketControl::showCountTime);
    _updateFreeGemTimeSend.add(this, &MarketControl::callBackTime);
    _updateFreeGemTime.add(this, &MarketControl::callBackTimeUp);
    restartDailyTimers.add(this, [this] {
        // With false, a cool-down that still runs is counted on, and no gems are paid if none
        // does.
        doCountFreeGemTime(false);
        doCutChaozhiLibaoTime();
    });
    restartSevenDayTimer.add(this, [this] { start7DayTimer(); });
}

void MarketControl::start() {
    isInGame = false;
    // The start-up may have caught up with the days before this listened, or found the next day neither reached nor
    // ahead on its own clock: a pack that waits for a day counts down to it all the same.
    if (!mDayPackageTimer.running() && seven_days::waitsForNextDay())
        start7DayTimer();
}

void MarketControl::showPanel(Object& panel) {
    MarktingCanvas->show();
    panel.moveToLast();
    panel.show();
}

// `close` must be the method that closes this same panel, since it is what the back key will run.
// The icon hidden here is the counterpart of the lobby's ad icon, which closeWindow brings back.
void MarketControl::openWindow(Object& panel, void (MarketControl::*close)()) {
    MusicControl::playSound(SoundName::ui_click);
    showPanel(panel);
    pushWindow(panel, this, close);
    KVPlatform::HideIcon();
}

void MarketControl::closeWindow(Object& panel) {
    MusicControl::playSound(SoundName::ui_clickClose);
    // The panel has to be hidden before the children are checked, or it would count as open itself
    // and the canvas would never go away. p_ui is left out of the check because it does not count
    // as a panel. If the market is still open under a closed dialog, the canvas stays.
    panel.hide();
    const auto isOpenPanel = [this](const Object* child) { return child->active() && child != p_ui.get(); };
    MarktingCanvas->setActive(std::ranges::any_of(MarktingCanvas->children(), isOpenPanel));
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
    // The market can be opened from a not-enough dialog, so both are put away first. They are
    // hidden directly, without the closing sound or the canvas check, as the market takes their
    // place at once.
    p_notEnoughCoins->hide();
    p_notEnoughGems->hide();
    p_gemItem_0->setActive(KVPlatform::getSwichState(RemoteSwitch::rewardedVideos));
    showPage(page);
    openWindow(*p_market, &MarketControl::closeMarket);
}

void MarketControl::showPage(MarketPage page) {
    // A page other than gold or gems falls back to the gifts page, so one page is always chosen.
    const MarketPage chosen = page == MarketPage::gold || page == MarketPage::gems ? page : MarketPage::gifts;
    for (std::size_t each = 0; each < pages.size(); ++each) {
        // The position in both arrays is the numeric value of the page, so their order in the
        // scene must match the order of MarketPage.
        const bool isChosen = static_cast<MarketPage>(each) == chosen;
        pages.at(each)->setActive(isChosen);
        selectedTabs.at(each)->setActive(isChosen);
    }
}

void MarketControl::clickTable(MarketPage page) {
    MusicControl::playSound(SoundName::ui_click);
    showPage(page);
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

// Serves both dialogs, so it need not know which one is open. The coins dialog is hidden first
// because closeWindow then decides whether the canvas can go, and would keep it if that dialog
// were still active.
void MarketControl::onClick_CloseNotEnough() {
    p_notEnoughCoins->hide();
    closeWindow(*p_notEnoughGems);
}

void MarketControl::onClick_showMarketGems() {
    KVPlatform::StatisticsCustomEvent("钻石不足界面进入钻石商城");
    showMarket(MarketPage::gems);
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
    // The pack's own component decides whether it can be shown; if it answers no, nothing opens
    // and no back-key entry is made.
    if (p_chaozhilibao->showMarketTeHuiLibao())
        openWindow(p_chaozhilibao->object(), &MarketControl::closeChaozhiLibao);
}

void MarketControl::closeChaozhiLibao() {
    closePack(p_chaozhilibao->object());
}

void MarketControl::endChaozhiLibao() {
    // The state changes before the event is raised, so listeners that read it already find the
    // pack over. Being static, this also works without a market object at hand.
    GameBean::showChaozhiLibaoState = PackState::over;
    chaozhiLibaoEnded.raise();
    GameBean::saveChaozhiLibao();
}

void MarketControl::showWSJLibao() {
    if (!GameBean::isBuyWSJLibao)
        showPanel(*p_wsj_libao);
}

void MarketControl::closeWSJLibao() {
    closeWindow(*p_wsj_libao);
}

void MarketControl::showSDJLibao() {
    showPanel(*p_sdj_libao);
    pushWindow(p_sdj_libao, this, &MarketControl::closeSDJLibao);
    if (ActivitySdjLibaoManager::instance)
        ActivitySdjLibaoManager::instance->init();
}

void MarketControl::closeSDJLibao() {
    closeWindow(*p_sdj_libao);
    // Runs however the pack was closed, by its button, by the back key or after a purchase.
    startRoutine(showNext2());
}

Routine MarketControl::showNext2() {
    // Taken before the wait and asked after it, so a challenge is not opened for a moment that has
    // passed meanwhile. The other conditions are also read after the wait, as they may change
    // during it.
    const SceneMoment meantFor;
    co_await seconds(challengeDelay);
    // The pack is one of the pop-ups that open by themselves, which a lesson keeps away, and it may be closed after the
    // event's end, when the challenge has nothing left to show.
    if (meantFor.holds() && ActivityMananger::instance && ActivityMananger::isOpenActivity == EventState::open &&
        !lessons::running())
        ActivityMananger::instance->showActivity();
}

void MarketControl::show7DayPackage() {
    // Hidden without closeWindow, so there is no closing sound and the canvas stays up for the
    // panel that follows.
    p_market->hide();
    showPanel(*p_7dayPackage);
}

void MarketControl::showPiggyBank() {
    showPanel(*mPiggy);
}

} // namespace game
