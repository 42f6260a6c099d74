#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/data/food_type.h"

namespace game {

class TextTable;

/// Who comes in a level, when, and what they order: each array has one entry for each customer.
struct GuestData {
    static constexpr int maxFoods = 3;

    struct GuestWantFood {
        std::vector<FoodType> type;
        /// For each food, 1 for a step that is wanted. The base plate lists its toppings, a plate kind all its steps.
        std::vector<std::vector<int>> Seasoning;
    };

    GuestData() = default;
    explicit GuestData(const TextTable& table);
    /// Reads the guest file of a level, or that of the challenge level while one is played. Throws a TableError when
    /// the file is missing, malformed or has no customer.
    GuestData(int chapter, int level);
    /// Reads the file that the constructor above will want, ahead of the level, which then reads no file.
    static void readAheadFor(int chapter, int level);
    /// Reads a guest file by its name without extension, as the level will, and throws a TableError unless it lists
    /// at least the level's `customers`; those that decorations add come round again to the top of the list.
    static void check(std::string_view name, int customers);

    std::vector<int> guestExp;
    std::vector<float> guestShowCD; ///< Seconds after the customer before.
    std::vector<GuestWantFood> guestWantFood;
    int needFoodNumMax = 0; ///< All the foods of all the orders.
};

} // namespace game
