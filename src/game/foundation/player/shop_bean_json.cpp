/*
 * Turns a restaurant record into a JSON object and back. Reading starts from a fresh record of the
 * restaurant, lays the saved values over it member by member, each held to its valid range, and
 * lets `setData` complete the result. The member names in `toJson` must match those in the
 * readers: a name changed on one side reads as absent and silently gives the default.
 */
#include "game/foundation/player/shop_bean_json.h"

#include "game/foundation/data/game_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using UpgradeState = UpgradeDecorateState::State;

Json levelsToJson(const ShopBean& shop) {
    Json levels = Json::object();
    for (const auto& [key, level] : shop.shopUpgradeList_lv)
        levels[key] = level;
    return levels;
}

Json upgradesToJson(const ShopBean& shop) {
    Json upgrades = Json::object();
    // The library stores an enum as its number, the form that `state` reads back.
    for (const auto& [key, upgrade] : shop.shopUpgradeList_upgradeState)
        upgrades[key] = {{"state", upgrade.state}, {"upgradeTime", dateText(upgrade.upgradeTime)}};
    return upgrades;
}

/// An item that this version does not know may have any level.
Range levelRange(int restaurant, const std::string& key) {
    for (const ShopUpgradeData& item : GameData::itemsOf(restaurant)) {
        if (item.key == key)
            return {0, item.maxLevel};
    }
    return anyCount;
}

void readItems(const SavedJson& record, ShopBean& shop) {
    const SavedJson levels = record["shopUpgradeList_lv"].object();
    // Goes by the saved names and not by the game's own items, so levels of unknown items are kept
    // too. An item with a `maxLevel` of 5 that was saved at 9 comes back at 5.
    for (const std::string& key : levels.names())
        shop.shopUpgradeList_lv[key] = levels[key].number(levelRange(shop.id, key));

    const SavedJson upgrades = record["shopUpgradeList_upgradeState"].object();
    for (const std::string& key : upgrades.names()) {
        // An entry that is not an object is reported and becomes an idle upgrade with the default
        // time.
        const SavedJson upgrade = upgrades[key].object();
        shop.shopUpgradeList_upgradeState[key] = {upgrade["state"].state(UpgradeState::idle, UpgradeState::finished),
                                                  upgrade["upgradeTime"].date()};
    }
}

void readLevels(const SavedJson& record, ShopBean& shop) {
    // The fresh record's lists already have one entry for each level, which makes their size the
    // right length for the saved ones.
    const std::size_t count = shop.level_stars.size();
    shop.level_stars = record["level_stars"].numbers(count, {0, ShopBean::maxStars});
    shop.level_complete = record["level_complete"].numbers(count);
    shop.level_getAwardeBox = record["level_getAwardeBox"].numbers(count, zeroOrOne);
    // `numbers` returns exactly as many values as were asked for, so the copy fills the fixed
    // array and cannot run past it.
    std::ranges::copy(record["boxState"].numbers(shop.boxState.size(), zeroOrOne), shop.boxState.begin());
}

void readPayout(const SavedJson& record, ShopBean& shop) {
    shop.isStartEarnings = record["isStartEarnings"].flag();
    shop.earningState = record["earningState"].state(EarningState::idle, EarningState::ready);
    shop.earningsTime = record["earningsTime"].date();
    // The upper limit comes from the restaurant's row, which the constructor has already bound.
    shop.haveWaiterNum = record["haveWaiterNum"].number({0, shop.getWaiterMaxNum()});
}

} // namespace

Json toJson(const ShopBean& shop) {
    return {
        {"level_stars", shop.level_stars},
        {"level_complete", shop.level_complete},
        {"shopState", shop.shopState},
        {"specialToolsState", shop.specialToolsState},
        {"isUseSpecialTools", shop.isUseSpecialTools},
        {"shopUpgradeList_lv", levelsToJson(shop)},
        {"shopUpgradeList_upgradeState", upgradesToJson(shop)},
        {"level_getAwardeBox", shop.level_getAwardeBox},
        {"isStartEarnings", shop.isStartEarnings},
        {"earningState", shop.earningState},
        {"earningsTime", dateText(shop.earningsTime)},
        {"haveWaiterNum", shop.haveWaiterNum},
        {"id", shop.id},
        {"boxState", shop.boxState},
    };
}

ShopBean readShopBean(const SavedJson& record, int restaurant) {
    ShopBean shop(restaurant);
    // The range holds a single value: for restaurant 3 a saved 5 is reported and becomes 3, and a
    // missing id also gives 3. The id is therefore right before `readItems` looks up items by it.
    shop.id = record["id"].number({restaurant, restaurant}, restaurant);
    shop.shopState = record["shopState"].state(ShopState::locked, ShopState::open);
    // The default range would raise a negative value to 0; this one keeps it.
    shop.specialToolsState = record["specialToolsState"].number(anyNumber);
    shop.isUseSpecialTools = record["isUseSpecialTools"].flag();
    readLevels(record, shop);
    readItems(record, shop);
    readPayout(record, shop);
    // Has to come last: it adds the items that the save lacked, and it needs the saved `shopState`
    // to put a locked restaurant up for sale when the player's level allows it.
    shop.setData();
    return shop;
}

} // namespace game
