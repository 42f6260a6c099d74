/*
 * Turns the rows of the menu table into dishes, each a plate followed by its steps, and ties every
 * part to the upgrade items that price and cook it. The constructor loads the items first and then
 * adds the restaurant's rows in table order, because parts hold pointers into the item list and a
 * step joins the dish opened by the latest plate row. Errors in a row are reported against the
 * cell that caused them. Dishes are then handed out by level as pointers, which last as long as
 * the menu.
 */
#include "levelgen/menu.h"

#include <algorithm>
#include <map>

namespace levelgen {

namespace {

namespace column {
// The order is that of the table's columns, counted from 0, so a new column has to be entered at
// its own place.
enum : std::size_t { restaurant, food, label, role, step, weight, item, from, station, portions, refills, taps, drags };
} // namespace column

constexpr std::string_view basePlateRole = "base-plate";

int integerOr(const game::TableRow& row, std::size_t cell, int fallback) {
    return row.text(cell).empty() ? fallback : row.integer(cell);
}

// Both plate names give the same role. What sets a base plate apart is kept in the dish's
// `firstListedStep`, which `addRow` fills from the cell's text.
Part::Role readRole(const game::TableRow& row) {
    static const std::map<std::string_view, Part::Role> roles{
        {"plate", Part::Role::plate},   {basePlateRole, Part::Role::plate}, {"always", Part::Role::always},
        {"choice", Part::Role::choice}, {"extra", Part::Role::extra},
    };
    const auto found = roles.find(row.text(column::role));
    if (found == roles.end())
        row.fail(column::role, "expected plate, base-plate, always, choice or extra");
    return found->second;
}

} // namespace

bool belongsTo(const game::TableRow& row, int chapter) {
    return row.integer(column::restaurant) == chapter + 1;
}

// With steps 0 to 2 and a serving that has 0 and 2, the list is 1,0,1. On a base plate the list
// starts at step 1, so steps 1 and 2 give two flags.
std::vector<int> Serving::stepList() const {
    const int lastStep = std::ranges::max(dish->parts, {}, &Part::step).step;
    // A food without steps still lists one flag, as the cell cannot be empty.
    std::vector<int> flags(std::max(1, lastStep + 1 - dish->firstListedStep));
    // The plate itself has step -1 and so never sets a flag.
    for (const Part* part : parts)
        if (part->step >= dish->firstListedStep)
            flags[part->step - dish->firstListedStep] = 1;
    return flags;
}

// All items must be in place before the first `addRow`: growing `items_` later would move them and
// leave the parts' pointers dangling.
Menu::Menu(int chapter, const game::TextTable& itemTable, const game::TextTable& menuTable) : chapter_(chapter) {
    for (const game::TableRow& row : itemTable)
        items_.emplace_back(row);
    for (const game::TableRow& row : menuTable)
        if (belongsTo(row, chapter))
            addRow(row);
    // Later code can rely on this: at every level from 0 up, at least one dish is open.
    if (dishesAt(0).empty())
        menuTable[0].fail(column::restaurant, "restaurant " + std::to_string(chapter + 1) + " has no dish at level 0");
}

std::vector<const Dish*> Menu::dishesAt(int level) const {
    std::vector<const Dish*> open;
    for (const Dish& dish : dishes_)
        if (dish.fromLevel() <= level)
            open.push_back(&dish);
    return open;
}

// A step is never open before its plate: if the step's own level is 3 and the dish opens at 5, the
// step gets 5.
void Menu::addRow(const game::TableRow& row) {
    Part part = readPart(row);
    const int food = row.integer(column::food);
    if (part.role == Part::Role::plate)
        dishes_.push_back({food, row.integer(column::weight), row.text(column::role) == basePlateRole ? 1 : 0});
    else if (dishes_.empty() || dishes_.back().food != food)
        row.fail(column::food, "a step must follow the plate of its food");
    else
        part.fromLevel = std::max(part.fromLevel, dishes_.back().fromLevel());
    dishes_.back().parts.push_back(part);
}

Part Menu::readPart(const game::TableRow& row) const {
    Part part{.role = readRole(row),
              .item = &findItem(row, column::item),
              .portions = integerOr(row, column::portions, 0),
              .refills = integerOr(row, column::refills, 0) != 0,
              .taps = row.integer(column::taps),
              .drags = row.integer(column::drags)};
    // A plate row's step cell is not read, and its part keeps -1, below every listed step.
    if (part.role != Part::Role::plate)
        part.step = row.integer(column::step);
    if (!row.text(column::station).empty())
        for (const std::string& key : row.texts(column::station))
            part.stations.push_back(&findItem(row, column::station, key));
    // The table can delay a part beyond its item's unlocking but not bring it forward: unlock
    // level 4 with a `from` of 2 stays 4.
    part.fromLevel = std::max(part.item->unlockLevel, integerOr(row, column::from, 0));
    return part;
}

const Item& Menu::findItem(const game::TableRow& row, std::size_t column) const {
    return findItem(row, column, row.text(column));
}

const Item& Menu::findItem(const game::TableRow& row, std::size_t column, const std::string& key) const {
    const auto found = std::ranges::find(items_, key, &Item::key);
    if (found == items_.end())
        row.fail(column, "the restaurant has no item with this key");
    return *found;
}

} // namespace levelgen
