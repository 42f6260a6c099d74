#pragma once

#include <string>
#include <string_view>

namespace engine {
class FieldValue;
} // namespace engine

namespace game {

/// One offer of the market, a row of the table "offers". No payment is taken: its price is only shown and counted.
struct IAPSettings {
    /// Null when no offer has the id.
    static const IAPSettings* find(std::string_view id);

    // In the player's language.
    std::string name() const;
    /// For gold, which costs gems, the bare number.
    std::string priceText() const;
    /// The same in Chinese whatever the player's language, as the packs that are priced in yuan show it.
    std::string chinesePriceText() const;
    /// What is saved against another offer's price: "6折" or "-40%".
    std::string discountText(const IAPSettings& former) const;

    /// The name that scenes know it by.
    std::string iapID;
    /// Picks what it grants.
    std::string iapKey = "iap_";
    /// The gems of a gem offer, or the gold of a gold tile.
    int value = 0;
    /// The price of a gold tile.
    int valueGems = 0;
    /// What taking it adds to the spending total.
    int iapPrice = 0;
    std::string iap_price_cn;
    std::string iap_price_en;
    std::string iap_name_cn;
    std::string iap_name_en;
};

/// Scenes name an offer by its id.
void read(const engine::FieldValue& value, const IAPSettings*& out);

} // namespace game
