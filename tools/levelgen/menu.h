#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/data/shop_upgrade_data.h"
#include "game/foundation/data/text_table.h"

namespace levelgen {

using Item = game::ShopUpgradeData;

/// The plate of a dish or one of its preparation steps, with what it takes to make.
struct Part {
    enum class Role {
        plate,
        always,
        choice, ///< A serving has exactly one of its dish's choices.
        extra,
    };

    Role role = Role::plate;
    int step = -1;
    const Item* item = nullptr; ///< Prices it.
    int fromLevel = 0;
    /// Cook it, if anything does: one station, or several that each make it.
    std::vector<const Item*> stations;
    int portions = 0;     ///< That a station makes at a time; 0 for the station's own count.
    bool refills = false; ///< The station starts again by itself, as a drink machine does.
    int taps = 0;
    int drags = 0;
};

/// One food that customers order.
struct Dish {
    int fromLevel() const { return parts.front().fromLevel; }

    int food = 0;
    int weight = 0;          ///< How often it is ordered, against the other dishes.
    int firstListedStep = 0; ///< A guest file leaves out the base plate's step 0.
    std::vector<Part> parts; ///< The plate comes first.
};

/// A dish as one customer wants it.
struct Serving {
    /// Its step flags, as a guest file lists them.
    std::vector<int> stepList() const;

    const Dish* dish = nullptr;
    std::vector<const Part*> parts;
};

using Order = std::vector<Serving>;

/// What one restaurant sells, and the upgrade items behind it.
class Menu {
public:
    /// Takes the rows of restaurant `chapter` from the menu table.
    Menu(int chapter, const game::TextTable& itemTable, const game::TextTable& menuTable);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    int chapter() const { return chapter_; }
    const std::vector<Item>& items() const { return items_; }
    int positionOf(const Item& item) const { return static_cast<int>(&item - items_.data()); }
    std::vector<const Dish*> dishesAt(int level) const;

private:
    void addRow(const game::TableRow& row);
    Part readPart(const game::TableRow& row) const;
    const Item& findItem(const game::TableRow& row, std::size_t column) const;
    const Item& findItem(const game::TableRow& row, std::size_t column, const std::string& key) const;

    int chapter_;
    std::vector<Item> items_;
    std::vector<Dish> dishes_;
};

/// Whether a row of one of the plan's tables, which all start with the restaurant's number from 1, is `chapter`'s.
bool belongsTo(const game::TableRow& row, int chapter);

} // namespace levelgen
