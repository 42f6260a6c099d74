/*
 * Reads an upgrade item from its table row and answers for its values at a given level. The list
 * of gold prices decides how many levels the item has, and the other lists by level must match it
 * or be empty. The lookups then differ in how they treat a level outside the list: prices, places
 * and times take the nearest entry, while bonuses give 0.
 */
#include "game/foundation/data/shop_upgrade_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/data/text_table.h"

namespace game {

namespace {

namespace column {
// The values are column numbers counted from 0, key being 0 and icon 16, so the order must match
// the file: a name added in the middle shifts those after it.
enum : std::size_t {
    key,
    label,
    kind,
    unlockLevel,
    golds,
    gems,
    exp,
    price,
    useNum,
    makeTime,
    tip,
    waitTime,
    patience,
    guestCount,
    upgradeTime,
    iconScale,
    icon,
};
} // namespace column

template <class Value>
Value clampedEntry(const std::vector<Value>& values, int lv) {
    // With four values, level 9 gives the entry at 3 and level -1 the entry at 0. The empty case
    // has to be tested first, since clamp needs an upper bound that is not below the lower one.
    return values.empty() ? Value{} : values[std::clamp(lv, 0, static_cast<int>(values.size()) - 1)];
}

template <class Value>
std::vector<Value> perLevel(std::vector<Value> values, std::size_t levels, const TableRow& row, std::size_t cell) {
    // An empty list passes, as it means that the item has no such value.
    if (!values.empty() && values.size() != levels)
        row.fail(cell, fmt::format("expected {} values, one for each level", levels));
    return values;
}

ItemKind readKind(const TableRow& row) {
    const auto kind = static_cast<ItemKind>(row.integer(column::kind));
    // The range test covers the valid kinds because ItemKind runs from -1 to 3 without a gap; a
    // new kind outside these ends must move a bound.
    if (kind < ItemKind::hidden || kind > ItemKind::decoration)
        row.fail(column::kind, "unknown kind of item");
    return kind;
}

/// The cell lists a picture for each level, or names one in which '#' stands for the level.
std::vector<std::string> readIcons(const TableRow& row, std::size_t levels) {
    const std::string& pattern = row.text(column::icon);
    const std::size_t mark = pattern.find('#');
    if (mark == std::string::npos)
        return perLevel(row.texts(column::icon), levels, row, column::icon);
    std::vector<std::string> icons;
    // Each level starts from a fresh copy of the pattern, and only its first '#' is replaced:
    // "cup_#" with three levels gives cup_0, cup_1 and cup_2.
    for (std::size_t lv = 0; lv < levels; ++lv)
        icons.push_back(std::string(pattern).replace(mark, 1, std::to_string(lv)));
    return icons;
}

} // namespace

ShopUpgradeData::ShopUpgradeData(const TableRow& row)
    : key(row.text(column::key)), itemName(row.text(column::label)), type(readKind(row)),
      unlockLevel(row.integer(column::unlockLevel)) {
    // Read before the other lists because its length is what they are checked against. An item
    // that costs no gold still needs its zeros here.
    const std::vector<int> golds = row.integers(column::golds);
    const std::size_t levels = golds.size();
    if (levels == 0)
        row.fail(column::golds, "expected a price for each level");
    const auto integers = [&](std::size_t cell) { return perLevel(row.integers(cell), levels, row, cell); };

    // Levels count from 0, so four prices give a maxLevel of 3.
    maxLevel = static_cast<int>(levels) - 1;
    const std::vector<int> gems = integers(column::gems);
    // An empty gems cell gives a gem price of 0 at each level.
    for (int lv = 0; lv <= maxLevel; ++lv)
        upgradePrices.push_back({golds[lv], clampedEntry(gems, lv)});
    getExp = integers(column::exp);
    price = integers(column::price);
    useNum = integers(column::useNum);
    makeTime = perLevel(row.numbers(column::makeTime), levels, row, column::makeTime);
    upperLimitTip = integers(column::tip);
    upperWaitTime = integers(column::waitTime);
    upperPatience = integers(column::patience);
    upperGuestCount = integers(column::guestCount);
    upgradeTime = integers(column::upgradeTime);
    if (type == ItemKind::decoration && upgradeTime.empty())
        row.fail(column::upgradeTime, "a decoration needs its upgrade times");
    // An empty cell keeps the default scale set in the struct.
    if (!row.text(column::iconScale).empty())
        scaleGuestNeedView = row.number(column::iconScale);
    spx_icon = readIcons(row, levels);
}

int ShopUpgradeData::priceAt(int lv) const {
    return clampedEntry(price, lv);
}

int ShopUpgradeData::useNumAt(int lv) const {
    return clampedEntry(useNum, lv);
}

float ShopUpgradeData::makeTimeAt(int lv) const {
    return clampedEntry(makeTime, lv);
}

int ShopUpgradeData::bonusAt(DecorateBonus bonus, int lv) const {
    const auto entry = [lv](const std::vector<int>& values) {
        // Does not clamp as priceAt does: with four entries, level 4 gives 0 and not the last
        // bonus, and so does a negative level.
        return lv >= 0 && lv < static_cast<int>(values.size()) ? values[lv] : 0;
    };
    switch (bonus) {
    case DecorateBonus::tip: return entry(upperLimitTip);
    case DecorateBonus::waitTime: return entry(upperWaitTime);
    case DecorateBonus::patience: return entry(upperPatience);
    case DecorateBonus::guestCount: return entry(upperGuestCount);
    }
    return 0;
}

} // namespace game
