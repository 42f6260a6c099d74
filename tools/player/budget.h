#pragma once

namespace game {
class ShopBean;
struct ShopUpgradeData;
} // namespace game

namespace player {

/// The first restaurant that is not bought yet; null when all are.
const game::ShopBean* nextRestaurant();
/// The player's level and purse are enough for it.
bool canBuy(const game::ShopBean& restaurant);

/// The cheapest upgrade that leaves enough put by for the next restaurant; null when there is none.
const game::ShopUpgradeData* sensibleUpgrade(game::ShopBean& restaurant);

} // namespace player
