/*
 * Loads the market's offers from a table into a map by id at the first lookup, and derives the
 * texts for names, prices and savings. Lookups return pointers into that map, which does not
 * change once it is loaded. A gem price above zero takes precedence over the money price wherever
 * a cost is needed.
 */
#include "game/offers/market/iap_settings.h"

#include "engine/scenes/schema.h"
#include "game/foundation/data/data_files.h"
#include "game/foundation/ui/language.h"
#include "game/offers/market/offer_contents.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace game {
namespace {

using Offers = std::map<std::string, IAPSettings, std::less<>>;

Offers loadOffers() {
    Offers offers;
    for (const TableRow& row : loadTable("offers")) {
        // The values go in by position, so the columns must follow the order in which IAPSettings
        // declares its fields.
        IAPSettings offer{row.text(0), row.text(1), row.integer(2), row.integer(3), row.integer(4),
                          row.text(5), row.text(6), row.text(7),    row.text(8)};
        // An offer paid for with money would be taken and grant nothing.
        if (offer.valueGems == 0 && !hasContents(offer.iapKey))
            row.fail(1, "no offer's contents have the key " + offer.iapKey);
        if (!offers.emplace(row.text(0), std::move(offer)).second)
            row.fail(0, "another offer has this id");
    }
    return offers;
}

int cost(const IAPSettings& offer) {
    return offer.valueGems > 0 ? offer.valueGems : offer.iapPrice;
}

} // namespace

const IAPSettings* IAPSettings::find(std::string_view id) {
    static const Offers skuList = loadOffers();
    const auto offer = skuList.find(id);
    return offer != skuList.end() ? &offer->second : nullptr;
}

std::string IAPSettings::name() const {
    return localized(iap_name_cn, iap_name_en);
}

std::string IAPSettings::priceText() const {
    return valueGems > 0 ? std::to_string(valueGems) : localized(iap_price_cn, iap_price_en);
}

std::string IAPSettings::chinesePriceText() const {
    return valueGems > 0 ? std::to_string(valueGems) : iap_price_cn;
}

std::string IAPSettings::discountText(const IAPSettings& former) const {
    // A cost of 30 against 50 gives 6, shown as "6折" or "-40%". Whole tenths only: 18 against 50
    // is 3.6 and becomes 4. A former cost of 0 counts as 1, which avoids a division by zero.
    const long tenthsToPay = std::lround(10.0 * cost(*this) / std::max(cost(former), 1));
    return localized(fmt::format("{}折", tenthsToPay), fmt::format("-{}%", 100 - 10 * tenthsToPay));
}

void read(const engine::FieldValue& value, const IAPSettings*& out) {
    out = IAPSettings::find(value.text());
    if (!out)
        value.fail("no offer has the id '" + value.text() + "'");
}

} // namespace game
