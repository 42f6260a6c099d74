#pragma once

#include "game/foundation/data/shop_upgrade_data.h"

/// An upgrade item's values at the level that it has in the restaurant being played.
namespace game::upgrades {

int level(const ShopUpgradeData& item);
bool isUnlocked(const ShopUpgradeData& item);
int price(const ShopUpgradeData& item);
/// Places, cups or portions.
int useNum(const ShopUpgradeData& item);
float makeTime(const ShopUpgradeData& item);

/// The item's level as the names of skins and clips have it: "lv1" for the prefix "lv" at level 0.
std::string lookName(const std::string& prefix, const ShopUpgradeData& item);

} // namespace game::upgrades
