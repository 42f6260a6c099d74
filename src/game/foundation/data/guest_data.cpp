#include "game/foundation/data/guest_data.h"

#include <algorithm>

#include "game/foundation/data/data_files.h"
#include "game/foundation/data/text_table.h"

namespace game {

namespace {

constexpr std::size_t expColumn = 1;
constexpr std::size_t delayColumn = 2;
constexpr std::size_t firstFoodColumn = 3;
constexpr std::size_t firstStepsColumn = 6;

/// A negative food number is an empty place in the order.
std::size_t countFoods(const TableRow& row) {
    if (row.integer(firstFoodColumn + 2) >= 0)
        return 3;
    return row.integer(firstFoodColumn + 1) < 0 ? 1 : 2;
}

GuestData::GuestWantFood readOrder(const TableRow& row) {
    GuestData::GuestWantFood order;
    for (std::size_t food = 0; food < countFoods(row); ++food) {
        const int type = row.integer(firstFoodColumn + food);
        if (type < 0 || type >= foodTypeCount)
            row.fail(firstFoodColumn + food, "unknown food");
        order.type.push_back(static_cast<FoodType>(type));
        order.Seasoning.push_back(row.integers(firstStepsColumn + food));
    }
    return order;
}

} // namespace

GuestData::GuestData(const TextTable& table) {
    for (const TableRow& row : table) {
        guestExp.push_back(row.integer(expColumn));
        guestShowCD.push_back(row.number(delayColumn));
        guestWantFood.push_back(readOrder(row));
        needFoodNumMax += static_cast<int>(guestWantFood.back().type.size());
    }
}

void GuestData::check(std::string_view name, int customers) {
    const TextTable guests = loadGuestTable(name);
    // Every row is read first, so that a row that is wrong is named before a count that is short.
    [[maybe_unused]] const GuestData orders(guests);
    guests.requireRows(static_cast<std::size_t>(std::max(customers, 1)));
}

} // namespace game
