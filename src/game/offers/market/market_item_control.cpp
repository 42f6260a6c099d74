/*
 * Runs one tile of the market or of a pack, whose type decides which fields it reads, what it
 * shows and what its button does. A press goes to a gold purchase, to the offer callback that
 * grants contents, or to the market's video dialog, and the tile is then redrawn. Sale tiles take
 * their sold state from the game data by slot, and the free-gems tile also follows the market's
 * cool-down events.
 */
#include "game/offers/market/market_item_control.h"

#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/market/iap_settings.h"
#include "game/offers/market/market_control.h"
#include "game/offers/market/sale_slots.h"

namespace game {
namespace {

const Registered<MarketItemControl> registered{"MarketItemControl"};

constexpr int goldPerIcon = 500;

} // namespace

void read(const FieldValue& value, MarketType& out) {
    // The names are listed in the order of the MarketType enumerators, because the position of the
    // match is cast straight to the enum.
    out = static_cast<MarketType>(value.choice({"free_golds", "free_gems", "purchase", "gold"}));
}

void MarketItemControl::describe(Schema& schema) {
    OfferView::describe(schema);
    // Must be read before the fields below, which depend on it. The free tiles read no iapData, so
    // it stays null for them.
    schema.option("type", type);
    if (type == MarketType::purchase || type == MarketType::gold)
        schema.field("iapData", iapData);
    if (type == MarketType::free_gems)
        schema.field("t_videosLeft", t_videosLeft);
    schema.field("b_buy", b_buy);
    schema.option("iapOriginal", iapOriginal);
    schema.option("index", index);
    schema.option("i_soldOut", i_soldOut);
    schema.option("free_name_cn", free_name_cn);
    schema.handler("onBilling", this, &MarketItemControl::onBilling);
}

void MarketItemControl::wake() {
    if (type != MarketType::free_gems)
        return;
    MarketControl::_updateFreeShow.add(this, &MarketItemControl::showVideosLeft);
    MarketControl::_updateFreeGemTime.add(this, &MarketItemControl::showVideosLeft);
}

void MarketItemControl::onShow() {
    OfferView::onShow();
    if (type == MarketType::free_gems)
        logicButtonState();
}

void MarketItemControl::updateUI() {
    if (iapData)
        setData();
    if (type == MarketType::free_gems)
        showVideosLeft();
}

void MarketItemControl::setData() {
    showOffer(*iapData, iapOriginal);
    b_buy->object().setGrey(isSoldOut());
    if (i_soldOut)
        i_soldOut->setActive(isSoldOut());
}

bool MarketItemControl::isSoldOut() const {
    // By the tile's place in the sale: an offer of the sale's sold elsewhere stays on sale there.
    return index >= 0 && index < GameBean::saleItemCount &&
           GameBean::isBuytehuiItem.at(static_cast<std::size_t>(index));
}

void MarketItemControl::logicButtonState() {
    b_buy->object().setGrey(!KVPlatform::HasRewardAd(ADPlatform::PAGE_FREEDO));
}

void MarketItemControl::showVideosLeft() {
    b_buy->setColor(GameBean::freeGemsCoolDown().isRunning() ? MarketControl::coolingDown : Color::white());
    // The "~" stands for the videos left today: with 3 left, the default "~/5" reads "3/5".
    t_videosLeft->setText(fillIn(free_name_cn, "~", GameBean::adOpenMaxValues - GameBean::adOpenValues));
}

void MarketItemControl::onBilling() {
    // Checked before the type, so that a sold slot can neither charge gems nor grant its offer
    // again. A free_golds tile matches no branch and is only redrawn.
    if (isSoldOut())
        TipsManager::instance->showTipes(localized("此优惠只可购买一次", "This discount can be bought only once."));
    else if (type == MarketType::gold)
        buyGold();
    else if (type == MarketType::purchase)
        SdkContorl::successCallBack(*iapData);
    else if (type == MarketType::free_gems)
        MarketControl::instance->clickVideo(VideoButton::market);
    updateUI();
}

void MarketItemControl::buyGold() {
    // A balance equal to the price is enough. Nothing has been changed yet when this returns.
    if (GameBean::playerGems < iapData->valueGems) {
        MarketControl::instance->showNotEnough(Currency::gems);
        return;
    }
    markSaleSlotBought(iapData->iapKey);
    KVPlatform::StatisticsCustomEvent(fmt::format("{}金币购买", iapData->value));
    GameBean::addPlayerGems(-iapData->valueGems, false);
    GameBean::addPlayerGolds(iapData->value, false);
    // The icons come from a whole division: 2000 gold gives 4, and less than 500 gives 0.
    GetResControl::instance->setDate({{RewardKind::gold, iapData->value, iapData->value / goldPerIcon}});
}

} // namespace game
