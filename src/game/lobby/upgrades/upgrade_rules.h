#pragma once

namespace game {

class ShopBean;
struct ShopUpgradeData;

/// Too few of the restaurant's levels are won for the item.
bool getLockState(const ShopBean& shop, const ShopUpgradeData& item);
bool isLvMax(const ShopBean& shop, const ShopUpgradeData& item);
/// The item is unlocked and the purse covers its next level, of which there must be one.
bool isEnough(const ShopBean& shop, const ShopUpgradeData& item);

/// It is a kitchen item that the player can afford, or a decoration whose upgrade has finished.
bool isUpgradeWaiting(ShopBean& shop, const ShopUpgradeData& item);
/// That holds for one of the restaurant's items.
bool hasUpgradeWaiting(ShopBean& shop);

} // namespace game
