/*
 * Decides how a player's gold and gems are spent: on the next restaurant or on an upgrade for the
 * current one. Part of the next restaurant's price is set aside first, and upgrades may only use
 * what is left. Everything reads the shared state in `GameBean` and changes none of it.
 */
#include "player/budget.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/upgrades/upgrade_rules.h"

#include <algorithm>

namespace player {
namespace {

using namespace game;

/// The gold for the next restaurant is put by over this many of the last levels.
constexpr int savingLevels = 10;

ShopBean::Price savings(const ShopBean& restaurant) {
    const ShopBean* next = nextRestaurant();
    if (!next)
        return {};
    const auto [golds, gems] = next->shopData->buyShopCondition;
    const int levelsLeft = restaurant.getLevelCount() - restaurant.getOpenProgress();
    // With 4 levels left, a price of 1000 golds puts by 1000 * 6 / 10 = 600; with 10 or more left,
    // none. Gems are held back in full from the start. Multiplying first keeps the whole-number
    // division from losing the fraction.
    return {golds * std::max(savingLevels - levelsLeft, 0) / savingLevels, gems};
}

} // namespace

const ShopBean* nextRestaurant() {
    const auto next = std::ranges::find_if_not(GameBean::shopBeans, &ShopBean::isOpen);
    return next == GameBean::shopBeans.end() ? nullptr : &*next;
}

bool canBuy(const ShopBean& restaurant) {
    const auto [golds, gems] = restaurant.shopData->buyShopCondition;
    return GameBean::playerLv >= restaurant.getUnlockCondition() && GameBean::playerGolds >= golds &&
           GameBean::playerGems >= gems;
}

const ShopUpgradeData* sensibleUpgrade(ShopBean& restaurant) {
    const ShopBean::Price putBy = savings(restaurant);
    const int spareGems = std::max(GameBean::playerGems - putBy.gems, 0);
    // May fall below 0, and then no upgrade fits, not even one that costs only gems.
    int spareGolds = GameBean::playerGolds - putBy.golds;
    const ShopUpgradeData* cheapest = nullptr;
    for (const ShopUpgradeData& item : GameData::itemsOf(restaurant.id)) {
        if (getLockState(restaurant, item) || isLvMax(restaurant, item) ||
            restaurant.getUpgradeState(item.key).state != UpgradeDecorateState::State::idle)
            continue;
        const auto [golds, gems] = item.upgradePrices.at(restaurant.getItemLevel(item.key));
        if (golds <= spareGolds && gems <= spareGems) {
            cheapest = &item;
            // Later items must now be strictly cheaper in gold, so the first of equal prices wins:
            // 300, 300, 200 picks the 200.
            spareGolds = golds - 1;
        }
    }
    return cheapest;
}

} // namespace player
