/*
 * Turns an offer's key into its place in slotKeys, which is also its index in
 * GameBean::isBuytehuiItem, so the two orders must agree.
 */
#include "game/offers/market/sale_slots.h"

#include "game/foundation/player/game_bean.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<std::string_view, GameBean::saleItemCount> slotKeys = {
    "iap_gold_3_sale", "iap_gold_5_sale", "iap_gem_4_sale", "iap_gem_6_sale", "iap_gift_1_sale"};

bool* boughtFlag(std::string_view iapKey) {
    const auto slot = static_cast<std::size_t>(std::ranges::find(slotKeys, iapKey) - slotKeys.begin());
    // For an unknown key find gives the end, slot equals the size, and the result is null.
    return slot < slotKeys.size() ? &GameBean::isBuytehuiItem.at(slot) : nullptr;
}

} // namespace

void markSaleSlotBought(std::string_view iapKey) {
    if (bool* bought = boughtFlag(iapKey)) {
        *bought = true;
        GameBean::saveLibaoData();
    }
}

} // namespace game
