/*
 * Answers from the restaurant's record and the player's purse whether an item is locked, at its
 * top level, affordable or worth a look. The cards and the search over a whole restaurant share
 * these answers. Nothing is changed here.
 */
#include "game/lobby/upgrades/upgrade_rules.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"

#include <algorithm>

namespace game {

bool getLockState(const ShopBean& shop, const ShopUpgradeData& item) {
    return shop.getOpenProgress() < item.unlockLevel;
}

bool isLvMax(const ShopBean& shop, const ShopUpgradeData& item) {
    return shop.getItemLevel(item.key) >= item.maxLevel;
}

bool isEnough(const ShopBean& shop, const ShopUpgradeData& item) {
    // Looked up before the lock is tested, so even a locked item needs a price entry for its
    // level.
    const auto& price = item.upgradePrices.at(shop.getItemLevel(item.key));
    return !getLockState(shop, item) && price.gems <= GameBean::playerGems && price.golds <= GameBean::playerGolds;
}

bool isUpgradeWaiting(ShopBean& shop, const ShopUpgradeData& item) {
    // The top level is ruled out before isEnough asks for a next price.
    if (item.type == ItemKind::hidden || isLvMax(shop, item))
        return false;
    // A decoration that could merely be afforded does not count as waiting.
    if (item.type == ItemKind::decoration)
        return shop.getUpgradeState(item.key).state == UpgradeDecorateState::State::finished;
    return isEnough(shop, item);
}

bool hasUpgradeWaiting(ShopBean& shop) {
    return std::ranges::any_of(GameData::itemsOf(shop.id),
                               [&shop](const ShopUpgradeData& item) { return isUpgradeWaiting(shop, item); });
}

} // namespace game
