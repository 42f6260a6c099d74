// The restaurant screen's waiter panel and its two ways to the daily payout.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/lobby/waiters/payout.h"
#include "game/lobby/waiters/waiter_figure.h"

#include <utility>

namespace game {
namespace {

// The x marks where the percentage goes: 25 gives "Gold income +25%". Both languages need it.
constexpr std::string_view str_waiterTips_cn = "收益 +x%";
constexpr std::string_view str_waiterTips_en = "Gold income +x%";
constexpr Color tooDear{1, 0.25F, 0.2F, 1};

/// Waiters are hired for gems; one with any other price is not for hire.
bool isInGems(ShopBean::Price price) {
    return price.golds == 0 && price.gems > 0;
}

// The casts come before the division, so 30 of 120 stars give 0.25 rather than a whole number. The
// star count must not be zero.
float starShare(const ShopBean& shop) {
    return static_cast<float>(shop.getLevelAllStar()) / static_cast<float>(shop.getStarCount());
}

} // namespace

void ShopInforControl::describeWaiters(Schema& schema) {
    schema.field("b_waiter", b_waiter);
    schema.field("p_waiter", p_waiter);
    schema.field("waiterFigures", waiterFigures);
    schema.field("b_hireWaiter", b_hireWaiter);
    schema.field("t_hireWaiterPrice", t_hireWaiterPrice);
    schema.field("i_gem", i_gem);
    schema.field("t_waiterNum", t_waiterNum);
    schema.field("i_waiterNum", i_waiterNum);
    schema.field("t_waiterTips", t_waiterTips);
    schema.field("t_waiterMax", t_waiterMax);
    schema.field("t_shopEarnings", t_shopEarnings);
    schema.field("t_starNum", t_starNum);
    schema.field("s_value", s_value);
    schema.field("b_getEarnings", b_getEarnings);
    schema.field("t_shopNextEarningsTime", t_shopNextEarningsTime);
    schema.field("b_getEarnings_viewInfor", b_getEarnings_viewInfor);
    schema.field("t_earningsNum_viewInfor", t_earningsNum_viewInfor);
    schema.field("t_waiterNum_viewInfor", t_waiterNum_viewInfor);
    schema.field("t_starNum_viewInfor", t_starNum_viewInfor);
    schema.field("i_star_viewInfor", i_star_viewInfor);
    schema.field("t_getNextEarningsTime", t_getNextEarningsTime);
    schema.handler("showWaiter", this, &ShopInforControl::showWaiter);
    schema.handler("closeWaiter", this, &ShopInforControl::closeWaiter);
    schema.handler("hireWaiter", this, &ShopInforControl::hireWaiter);
    schema.handler("getEarnings", this, &ShopInforControl::getEarnings);
}

// The lesson cue comes last, when the panel is open and filled.
void ShopInforControl::showWaiter() {
    openPanel(*p_waiter, &ShopInforControl::closeWaiter);
    updateWaiterPanel();
    lessons::raise(Cue::waitersOpened, *p_waiter);
}

void ShopInforControl::closeWaiter() {
    closePanel(*p_waiter);
}

// Refreshes the short view on the restaurant screen as well, so that both show the same earnings,
// stars and waiters.
void ShopInforControl::updateWaiterPanel() {
    updateViewInfor();
    t_waiterNum->setText(shopBean->getWaiterHaveNum());
    i_waiterNum->setFill(shopBean->getWaiterNumPencent());
    t_waiterTips->setText(fillIn(localized(str_waiterTips_cn, str_waiterTips_en), "x", shopBean->getPlusPercent()));
    t_shopEarnings->setText(fmt::format("{}/{}", shopBean->getEarnings(), shopBean->getEarningsMax()));
    t_starNum->setText(fmt::format("{}/{}", shopBean->getLevelAllStar(), shopBean->getStarCount()));
    s_value->setValue(starShare(*shopBean));
    // A figure's place in the list is its waiter's index. Figures beyond the restaurant's number
    // of waiters hide themselves.
    for (int i = 0; std::cmp_less(i, waiterFigures.size()); ++i)
        waiterFigures.at(i)->show(*shopBean, i);
    updateHireButton();
}

void ShopInforControl::updateViewInfor() {
    t_waiterNum_viewInfor->setText(shopBean->getWaiterHaveNum());
    t_earningsNum_viewInfor->setNumber(shopBean->getEarnings());
    t_starNum_viewInfor->setNumber(shopBean->getLevelAllStar());
    i_star_viewInfor->setFill(starShare(*shopBean));
}

// With everyone hired it returns before asking for a price, as there is no next waiter to have
// one. Before the restaurant's progress allows hiring, the button is unusable and bears no number.
void ShopInforControl::updateHireButton() {
    const bool areAllHired = shopBean->isWaiterHaveNumMax();
    t_waiterMax->setActive(areAllHired);
    b_hireWaiter->setActive(!areAllHired);
    if (areAllHired)
        return;
    const ShopBean::Price price = shopBean->getWaiterHirePrice();
    const bool isUnlocked = shopBean->isUnlockProgress();
    setUsable(*b_hireWaiter, isUnlocked);
    i_gem->setActive(isInGems(price));
    t_hireWaiterPrice->object().setActive(isUnlocked && isInGems(price));
    t_hireWaiterPrice->setNumber(price.gems);
    // Too few gems only colour the price. The button stays usable, so that a tap can lead to the
    // notice in hireWaiter.
    t_hireWaiterPrice->setColor(GameBean::playerGems < price.gems ? tooDear : Color::white());
}

// Has three outcomes: a notice when gems are short, a hire when they suffice, and nothing but the
// click for a waiter who is not priced in gems. The price is taken before addWaiter, after which
// it would be that of the next waiter.
void ShopInforControl::hireWaiter() {
    const ShopBean::Price price = shopBean->getWaiterHirePrice();
    if (isInGems(price) && GameBean::playerGems < price.gems) {
        MarketPanels::instance->showNotEnough(Currency::gems);
    } else if (isInGems(price)) {
        // The number hired so far is the index of the newcomer: with 2 hired, the figure at index
        // 2 celebrates. This has to happen before addWaiter raises the number. The test covers a
        // restaurant with more waiters than figures.
        if (std::cmp_less(shopBean->haveWaiterNum, waiterFigures.size()))
            waiterFigures.at(shopBean->haveWaiterNum)->celebrate();
        shopBean->addWaiter();
        // Paying redraws the screen, so the waiter is added beforehand and the redraw already
        // counts him.
        GameBean::addPlayerGems(-price.gems, true);
        GameBean::saveGameData();
    }
    MusicControl::playSound(SoundName::ui_click);
    // Raised for a refused tap too, since the cue stands for the tap and not for the hire.
    lessons::raise(Cue::hireTapped, *b_hireWaiter);
}

// Locks both payout buttons, updates the HUD once a second until the payout is due, then unlocks
// them and ends. It covers a single cycle, so getEarnings has to start it anew. If the payout is
// already due, the loop is skipped and the buttons open at once.
Routine ShopInforControl::updateEarningsTime() {
    setButtonState(false);
    while (!shopBean->isToEarningsTime()) {
        LobbyControl::updateHUD();
        co_await seconds(1);
    }
    setButtonState(true);
    LobbyControl::updateHUD();
}

// Each payout button and its waiting time take turns: the time shows just while the button cannot
// be used. Both views are switched together.
void ShopInforControl::setButtonState(bool isActivity) {
    setUsable(*b_getEarnings, isActivity);
    setUsable(*b_getEarnings_viewInfor, isActivity);
    t_shopNextEarningsTime->setActive(!isActivity);
    t_getNextEarningsTime->setActive(!isActivity);
}

// The coins fly from pos, which must hold an object. The payout comes before the new routine,
// which would otherwise find the old cycle still due and unlock the buttons again.
void ShopInforControl::getEarnings(const Handle<Object>& pos) {
    MusicControl::playSound(SoundName::ui_click);
    collectPayout(*shopBean, *pos, true);
    // The old routine is stopped before its handle is replaced, so that two never switch the same
    // buttons.
    cor_updateEarningsTime.stop();
    cor_updateEarningsTime = startRoutine(updateEarningsTime());
}

} // namespace game
