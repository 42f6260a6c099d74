/*
 * Fills whichever labels a shop tile or panel has from an offer's settings. A derived view calls
 * showOffer from its updateUI, which runs once on show and then through InterfaceHub::updateHUD
 * until onHide unsubscribes it.
 */
#include "game/offers/market/offer_view.h"

#include "game/foundation/ui/interface_hub.h"
#include "game/offers/market/iap_settings.h"
#include "game/offers/market/offer_contents.h"

namespace game {
namespace {

void write(const Handle<Label>& label, const std::string& text) {
    if (label)
        label->setText(text);
}

} // namespace

void OfferView::describe(Schema& schema) {
    schema.option("t_name", t_name);
    schema.option("t_value", t_value);
    schema.option("t_price", t_price);
    schema.option("t_price_original", t_price_original);
    schema.option("t_discount", t_discount);
    schema.option("t_contents", t_contents);
}

void OfferView::onShow() {
    InterfaceHub::updateHUD.add(this, &OfferView::updateUI);
    updateUI();
}

void OfferView::onHide() {
    InterfaceHub::updateHUD.removeAll(this);
}

void OfferView::showOffer(const IAPSettings& offer, const IAPSettings* former, Prices prices) {
    const auto priceOf = [prices](const IAPSettings& shown) {
        return prices == Prices::inChinese ? shown.chinesePriceText() : shown.priceText();
    };
    write(t_name, offer.name());
    write(t_value, std::to_string(offer.value));
    write(t_price, priceOf(offer));
    // Without a former offer these two labels are not written, so they keep the text they had.
    if (former) {
        write(t_price_original, priceOf(*former));
        write(t_discount, offer.discountText(*former));
    }
    if (!t_contents.empty())
        showContents(offer);
}

void OfferView::showContents(const IAPSettings& offer) {
    // Every amount is hidden first, so that a redraw with another offer leaves none of the
    // previous rewards visible.
    for (const Handle<Label>& amount : t_contents)
        amount->object().parent()->hide();
    for (const Reward& reward : rewardsOf(offer)) {
        // The reward kind's number is the index, so t_contents has to follow the order of
        // RewardKind; at() throws if the list is too short.
        Label& amount = *t_contents.at(static_cast<std::size_t>(reward.kind));
        const bool isBooster = reward.kind >= RewardKind::noBurn;
        amount.setText(fmt::format("{}{}", isBooster ? "x" : "", reward.amount));
        amount.object().parent()->show();
    }
}

} // namespace game
