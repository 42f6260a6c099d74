/*
 * Shows one of three super-value tiers with its picture, prices and countdown.
 * showMarketTeHuiLibao picks the tier from GameBean::totalPrice and keeps it in index; updateUI
 * and onBilling reuse that, so redraws and the purchase stay on the same tier until it is picked
 * again.
 */
#include "game/offers/packs/market_te_hui_control.h"

#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/offers/market/iap_settings.h"
#include "game/offers/market/market_control.h"

#include <algorithm>

namespace game {
namespace {

const Registered<MarketTeHuiControl> registered{"MarketTeHuiControl"};

/// The spending totals from which the second and the third tier are offered.
constexpr std::array tierThresholds{19, 31};

} // namespace

void MarketTeHuiControl::describe(Schema& schema) {
    OfferView::describe(schema);
    schema.field("iapData", iapData);
    schema.field("iapOriginal", iapOriginal);
    schema.field("i_pic", i_pic);
    schema.field("t_getCdTime", t_getCdTime);
    schema.handler("onBilling", this, &MarketTeHuiControl::onBilling);
}

void MarketTeHuiControl::wake() {
    MarketControl::_updateLibaoTimeSend.add(this, &MarketTeHuiControl::callBackTime);
}

bool MarketTeHuiControl::showMarketTeHuiLibao() {
    // A negative total withdraws the pack before the state is tested, so this same call returns
    // false.
    if (GameBean::totalPrice < 0)
        GameBean::showChaozhiLibaoState = PackState::notOffered;
    if (GameBean::showChaozhiLibaoState != PackState::onOffer)
        return false;
    // The number of thresholds reached is the tier: a total of 18 gives 0, 19 gives 1 and 31 gives
    // 2. Another threshold would need another tier in the three arrays.
    index = static_cast<std::size_t>(
        std::ranges::count_if(tierThresholds, [](int total) { return GameBean::totalPrice >= total; }));
    updateUI();
    // Writes the time left at once instead of waiting for the next _updateLibaoTimeSend.
    callBackTime(hoursMinutesSeconds(GameBean::superValuePackTimer().left()));
    return true;
}

void MarketTeHuiControl::updateUI() {
    for (std::size_t tier = 0; tier < tierCount; ++tier)
        i_pic.at(tier)->setActive(tier == index);
    // Its prices, like its countdown, are written the same in both languages.
    showOffer(*iapData.at(index), iapOriginal.at(index), Prices::inChinese);
}

void MarketTeHuiControl::callBackTime(const std::string& time) {
    t_getCdTime->setText("剩余时间:" + time);
}

void MarketTeHuiControl::onBilling() {
    // Set first, so the flag is already true when successCallBack runs.
    SdkContorl::isChaozhiLibao = true;
    SdkContorl::successCallBack(*iapData.at(index));
}

} // namespace game
