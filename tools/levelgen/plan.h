#pragma once

#include <vector>

#include "levelgen/menu.h"

namespace levelgen {

/// What the designer asks of one level.
struct LevelPlan {
    int level = 0;
    int seed = 0;
    float customers = 0;
    float foods = 0;    ///< In an average order.
    float extras = 0;   ///< The chance that a topping is wanted.
    float gap = 0;      ///< Seconds between two customers, on average.
    float reserve = 0;  ///< Seconds of patience that the modelled cook must leave every customer.
    float upgrades = 0; ///< The level that the average item is expected to have reached.
    float share = 0;    ///< Of the modelled cook's takings, for three stars.
    float tip = 0;
    float exp = 0;
    std::vector<Order> firstOrders; ///< Fixed by a lesson.
    int rule = -1;                  ///< Of a challenge level.
};

/// The plans of a restaurant's levels. The table gives some levels, and those between them are interpolated.
std::vector<LevelPlan> readLevelPlans(const game::TextTable& table, int chapter);

/// Gives the levels that carry a lesson their first orders.
void addLessonOrders(std::vector<LevelPlan>& plans, const game::TextTable& table, const Menu& menu);

/// The plans of a restaurant's challenge levels, each a variation on one of its ordinary levels.
std::vector<LevelPlan> readChallengePlans(const game::TextTable& table, int chapter,
                                          const std::vector<LevelPlan>& ordinary);

} // namespace levelgen
