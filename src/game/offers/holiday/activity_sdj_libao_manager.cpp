/*
 * Offers one tier of the holiday pack at a time and keeps its countdown current. The tier number
 * is held in GameBean and saved there; init settles it, copies it to shownTier and redraws the
 * panel from that copy. The time comes from the challenge event, whose tick start subscribes to,
 * so the two share one clock.
 */
#include "game/offers/holiday/activity_sdj_libao_manager.h"

#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/offers/challenge/activity_mananger.h"
#include "game/offers/market/iap_settings.h"
#include "game/offers/market/market_control.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ActivitySdjLibaoManager> registered{"ActivitySdjLibaoManager"};

/// The spending totals from which the second and the third tier are offered.
constexpr std::array tierThresholds{23, 49};

// Counts the thresholds reached, which gives the tier directly: a total of 10 gives tier 0, 23 or
// 30 gives tier 1, and 49 or more gives tier 2.
void pickTierBySpending() {
    GameBean::isBuySDJLibao = static_cast<int>(
        std::ranges::count_if(tierThresholds, [](int total) { return GameBean::totalPrice >= total; }));
    GameBean::isInitSdjLibao = true;
    GameBean::saveInitSDJLibao();
    GameBean::saveSDJLibao();
}

} // namespace

void ActivitySdjLibaoManager::describe(Schema& schema) {
    OfferView::describe(schema);
    schema.field("iapData", iapData);
    schema.field("iapOriginal", iapOriginal);
    schema.field("eff_box", eff_box);
    schema.field("osso_libao", osso_libao);
    schema.field("t_item", t_item);
    schema.field("t_time", t_time);
    schema.handler("onBilling", this, &ActivitySdjLibaoManager::onBilling);
}

void ActivitySdjLibaoManager::start() {
    instance = this;
    ActivityMananger::updateActivityTime.add(this, &ActivitySdjLibaoManager::updateTime);
    init();
}

void ActivitySdjLibaoManager::init() {
    if (ActivityMananger::activityLibaoEndTime <= TimeSpan{})
        return;
    if (!hasTierLeft()) {
        MarketControl::instance->closeSDJLibao();
        return;
    }
    // Tier 0 is picked anew on each call, so spending since then can still raise it. A higher tier
    // is kept, or a player who had moved on would be put back.
    if (!GameBean::isInitSdjLibao || GameBean::isBuySDJLibao == 0)
        pickTierBySpending();
    shownTier = GameBean::isBuySDJLibao;
    updateUI();
}

// Tiers count from 0 but texts and skins from 1: tier 1 shows "x2" and uses skin2.
void ActivitySdjLibaoManager::updateUI() {
    showOffer(*iapData.at(shownTier), iapOriginal.at(shownTier), Prices::inChinese);
    t_item->setText(std::string("三种道具x") + std::to_string(shownTier + 1));
    osso_libao->setSkin(fmt::format("skin{}", shownTier + 1));
    for (int tier = 0; tier < tierCount; ++tier)
        eff_box.at(tier)->setActive(tier == shownTier);
    // Fills in the time at once instead of waiting for the next tick.
    updateTime();
}

void ActivitySdjLibaoManager::updateTime() {
    t_time->setText(timeLeftLine(ActivityMananger::activityLibaoEndTime));
}

// Goes by the tier in GameBean and not by shownTier, which changes only when init runs.
void ActivitySdjLibaoManager::onBilling() {
    if (hasTierLeft())
        SdkContorl::successCallBack(*iapData.at(GameBean::isBuySDJLibao));
}

} // namespace game
