// How the restaurant screen opens and closes.

#include "game/lobby/restaurant/shop_infor_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/loading/cloud_control.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/map/newbie_pack.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"

#include <utility>

namespace game {
namespace {

const Registered<ShopInforControl> registered{"ShopInforControl"};

constexpr float pictureScale = 1.2F;

// The food truck's levels, counted from 1, whose first star brings these to every restaurant.
constexpr int kitchenTabLevel = 1;
constexpr int otherTabsLevel = 2;
constexpr int automaticUpgradeLevel = 3;
constexpr int ratingLevel = 6;

// Takes the level's number as the player sees it, while level_stars counts from 0: number 6 reads
// entry 5. It looks at restaurant 0 whichever one is open.
bool hasWonTruckLevel(int number) {
    return GameBean::getShopBean(0).level_stars.at(number - 1) > 0;
}

} // namespace

void ShopInforControl::describe(Schema& schema) {
    schema.field("t_shopName", t_shopName);
    schema.field("view_shop", view_shop);
    schema.field("view_shopList", view_shopList);
    schema.field("b_xinshou", b_xinshou);
    schema.field("t_xinshouTime", t_xinshouTime);
    schema.handler("close", this, &ShopInforControl::close);
    schema.handler("onClick_showMarket", this, &ShopInforControl::onClick_showMarket);
    schema.handler("onClick_showXinshoulibao", this, &ShopInforControl::onClick_showXinshoulibao);
    describeLevels(schema);
    describeUpgrades(schema);
    describeTasks(schema);
    describeWaiters(schema);
    describeStarBox(schema);
}

void ShopInforControl::start() {
    lessons::raise(Cue::restaurantEntered, object());
    // Must come before showRestaurant(), which reads the restaurant through this pointer.
    shopBean = &GameBean::getShopBean(GameBean::select_chapter);
    showRestaurant();
    startRoutine(init());

    InterfaceHub::updateHUD.add(this, &ShopInforControl::updateHUD);
    InterfaceHub::updateUI();
    TaskShop::updateTaskProgress.add(this, &ShopInforControl::estimateMissionState);
    // Called once by hand, because the event just subscribed to reports only later progress.
    estimateMissionState();
    gateTabs();
    lessons::raise(Cue::restaurantScreenReady);

    b_xinshou->setActive(isNewbiePackOnOffer());
    if (b_xinshou->active())
        startRoutine(countDownXinshou(b_xinshou, t_xinshouTime));
    if (isShowAds)
        SdkContorl::ShowInterstitial();
    KVPlatform::HideIcon();
    isShowAds = false;
    // Pushed while init() is still waiting, so the windows of the offers it opens later lie above
    // this one and are closed first.
    InterfaceHub::pushWindow(&object(), this, &ShopInforControl::close);
    cor_updateEarningsTime = startRoutine(updateEarningsTime());
}

// Builds the screen in steps: the level cards first, the list's place and the other cards after
// the first frame, then the offers, a waiting level-up, and the upgrade panel. close() can stop it
// at any of the waits.
Routine ShopInforControl::init() {
    hideStarBox();
    initLevelCards();
    co_await endOfFrame();

    placeLevelList();
    buildUpgradeCards();
    buildMissionRows();
    co_await seconds(0.1F);

    // The screen lasts as long as this routine, but a level card tapped in this frame takes it away with the next,
    // and the offers would stay over the level.
    if (!LoadLevel::isMoving())
        showWaitingOffers();
    co_await seconds(0.2F);

    // Set when a level-up could not be shown because a level was loading or running. exchange()
    // clears it, so the panel comes up once.
    if (std::exchange(GameBean::isGameHUDLvUp, false))
        GameBean::showLvUp();
    co_await seconds(0.3F);

    // The lobby is hidden only now, about 0.6 s after the first frame, so it is still there behind
    // the screen while that opens.
    if (LobbyControl::instance)
        LobbyControl::instance->object().hide();
    isInitSuccess = true;
    // The flag is cleared even if the panel turns out not to be due, so the request does not
    // linger until another visit.
    if (std::exchange(isOpenUpgrade, false) && isUpgradePanelDue()) {
        co_await seconds(0.5F);
        // Flipped before use, so the tab that opens is the opposite of the stored one.
        swhichUpgradeTab = !swhichUpgradeTab;
        showUpgrade(swhichUpgradeTab);
    }
    updateHUD();
}

void ShopInforControl::showRestaurant() {
    // A restaurant without an entry in view_shopList gets no picture, but its name is still shown.
    if (std::cmp_less(shopBean->id, view_shopList.size())) {
        Object& picture = view_shopList.at(shopBean->id).create(*view_shop);
        // The first child lies beneath its siblings, which keeps the picture behind the rest of
        // view_shop.
        picture.moveToFirst();
        picture.setScale(pictureScale);
    }
    const auto& [chinese, english] = shopBean->shopData->name;
    t_shopName->setText(localized(chinese, english));
}

// Each tab needs both its lesson mark and a star in the food truck. With a star on level 1 only,
// the kitchen tab can be usable while tasks and decorations stay grey; those two share one
// condition.
void ShopInforControl::gateTabs() {
    setUsable(*b_upgrade_chufang,
              lessons::hasReached(LessonMark::kitchenUpgrades) && hasWonTruckLevel(kitchenTabLevel));
    const bool areOthersOpen = lessons::hasReached(LessonMark::tasksAndDecorations) && hasWonTruckLevel(otherTabsLevel);
    setUsable(*b_renwu, areOthersOpen);
    setUsable(*b_upgrade_zhuangshi, areOthersOpen);
}

void ShopInforControl::showWaitingOffers() {
    // Returning before the flag below is touched keeps the newbie pack waiting for an opening
    // without a lesson.
    if (lessons::running())
        return;
    if (std::exchange(isShowXinshou, false))
        MarketPanels::instance->showXinshoulibao();
    // Comes up for a player who has not rated, has a star on truck level 6, and whose count of
    // levels to wait has run out. Closing the prompt sets that count anew.
    if (!GameBean::isRateGame && hasWonTruckLevel(ratingLevel) && GameBean::rate_playLevelCount <= 0)
        TipsManager::instance->show5XingPingJia();
}

// The last two tests are there because showWaitingOffers() may have opened either panel moments
// earlier, and the upgrade panel would then cover it.
bool ShopInforControl::isUpgradePanelDue() {
    return !lessons::running() && lessons::hasReached(LessonMark::kitchenUpgrades) &&
           hasWonTruckLevel(automaticUpgradeLevel) && !MarketPanels::instance->p_xinshoulibao->shown() &&
           !TipsManager::instance->p_pingjia->shown();
}

void ShopInforControl::updateHUD() {
    updateUpgradeMaskState();
    updateWaiterPanel();
}

// Leaves in one of two ways. If the lobby is still loaded beneath, only this scene is unloaded and
// the lobby resumes; otherwise the lobby has to be loaded.
void ShopInforControl::close() {
    // The scene stays for the rest of this frame, in which the opening must not hide the lobby again.
    stopRoutines();
    // No click sound when the clouds are moving on to another restaurant, as the player has not
    // pressed close.
    if (!CloudControl::isJumpShop)
        MusicControl::playSound(SoundName::ui_clickClose);
    if (LobbyControl::instance) {
        LoadLevel::unLoadSceneAsync(LoadLevel::nameOf(LoadLevel::SceneName::ShopInforHUD));
        LobbyControl::instance->resumeLobby();
    } else {
        LoadLevel::loadLobby();
    }
    // If no card has used the flag by now, it must not set off the unlocking effect on a card of
    // the next restaurant opened.
    isOpenNewLevel = false;
}

void ShopInforControl::onClick_showMarket(MarketPage index) {
    MarketPanels::instance->showMarket(index);
}

void ShopInforControl::onClick_showXinshoulibao() {
    KVPlatform::StatisticsCustomEvent("新手礼包按钮点击");
    MarketPanels::instance->showXinshoulibao();
}

void ShopInforControl::openPanel(Object& panel, void (ShopInforControl::*closer)()) {
    MusicControl::playSound(SoundName::ui_click);
    // The panel that was opened last lies on top, which is also the one that the back key closes.
    panel.moveToLast();
    panel.show();
    // The closer is registered with the panel, so going back runs the same method as the panel's
    // own way out.
    InterfaceHub::pushWindow(&panel, this, closer);
}

void ShopInforControl::closePanel(Object& panel) {
    MusicControl::playSound(SoundName::ui_clickClose);
    panel.hide();
}

// Changes both together, so a button that looks grey cannot be pressed and one in colour can.
void ShopInforControl::setUsable(Object& button, bool isUsable) {
    button.setInteractable(isUsable);
    button.setGrey(!isUsable);
}

// Three field names are built from the suffix: "abc" gives i_progress_abc, t_progress_abc and
// t_num_abc. The mark's name follows no such pattern and is passed whole.
void ShopInforControl::TabCounter::describe(Schema& schema, const std::string& suffix, std::string_view markField) {
    schema.field("i_progress_" + suffix, i_progress);
    schema.field("t_progress_" + suffix, t_progress);
    schema.field("t_num_" + suffix, t_num);
    schema.field(markField, i_mark);
}

void ShopInforControl::TabCounter::show(float share, int waiting, bool isMarkAllowed) const {
    constexpr float percent = 100;
    i_progress->setFill(share);
    // The text is taken from the bar's own fill, so the two agree. The cast cuts off the fraction:
    // a fill of 0.456 reads 45%, and 100% appears only when the bar is full.
    t_progress->setText(fmt::format("{}%", static_cast<int>(i_progress->fill() * percent)));
    t_num->setNumber(waiting);
    // The mark needs something waiting as well as the caller's permission, so a count of 0 hides
    // it either way.
    i_mark->setActive(isMarkAllowed && waiting > 0);
}

} // namespace game
