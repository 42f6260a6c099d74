#pragma once

#include <string>
#include <vector>

namespace engine {
class FieldValue;
}

namespace game {

class TableRow;

/// What an upgrade card shows of an item. Decorations upgrade on a timer, the others at once.
enum class ItemKind { hidden = -1, tool, table, food, decoration };

/// What a restaurant's decorations add to a level: three percentages and a number of customers.
enum class DecorateBonus { tip, waitTime, patience, guestCount };

/// One thing in a restaurant that can be upgraded. Every array is indexed by the item's level, and is either empty or
/// holds `maxLevel` + 1 entries.
struct ShopUpgradeData {
    struct UpgradePrice {
        int golds = 0;
        int gems = 0;
    };

    ShopUpgradeData() = default;
    /// Reads a row of a restaurant's item table.
    explicit ShopUpgradeData(const TableRow& row);

    /// These answer 0 for an item that has no such values, and the last entry for a level past the end.
    int priceAt(int lv) const;
    int useNumAt(int lv) const;
    float makeTimeAt(int lv) const;

    /// 0 for a level that has no entry.
    int bonusAt(DecorateBonus bonus, int lv) const;

    std::string key;
    std::string itemName; ///< A label for designers; players see `GameData::itemInforList`.
    float scaleGuestNeedView = 0.72F;
    ItemKind type = ItemKind::tool;
    int unlockLevel = 0; ///< Levels that must have a star before the item is in use.
    int maxLevel = 0;
    std::vector<int> price;                  ///< What a customer pays.
    std::vector<UpgradePrice> upgradePrices; ///< Of the step out of each level.
    std::vector<int> getExp;                 ///< For the step out of each level.
    std::vector<int> useNum;                 ///< Places, cups or portions.
    std::vector<float> makeTime;             ///< Seconds.
    std::vector<std::string> spx_icon;       ///< Picture names.
    std::vector<int> upperLimitTip;
    std::vector<int> upperWaitTime;
    std::vector<int> upperPatience;
    std::vector<int> upperGuestCount;
    std::vector<int> upgradeTime; ///< Minutes of the timed step out of each level.
};

/// A scene names an item by its key.
void read(const engine::FieldValue& value, const ShopUpgradeData*& out);

} // namespace game
