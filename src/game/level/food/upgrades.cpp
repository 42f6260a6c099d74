/*
 * Answers questions about an upgrade item by first asking the shop bean for the item's current
 * level. Nothing is kept here, so the next call after a level change gives the new value.
 */
#include "game/level/food/upgrades.h"

#include "game/foundation/player/game_bean.h"

namespace game::upgrades {

int level(const ShopUpgradeData& item) {
    return GameBean::getShopBean().getItemLevel(item.key);
}

bool isUnlocked(const ShopUpgradeData& item) {
    // Equality is enough: progress 5 opens an item whose `unlockLevel` is 5.
    return GameBean::getShopBean().getOpenProgress() >= item.unlockLevel;
}

int price(const ShopUpgradeData& item) {
    return item.priceAt(level(item));
}

int useNum(const ShopUpgradeData& item) {
    return item.useNumAt(level(item));
}

float makeTime(const ShopUpgradeData& item) {
    return item.makeTimeAt(level(item));
}

std::string lookName(const std::string& prefix, const ShopUpgradeData& item) {
    return prefix + std::to_string(level(item) + 1);
}

} // namespace game::upgrades
