/*
 * Reads the designer's tables into one plan per level. The plan table gives key levels, and the
 * gaps between them are filled so that a plan's position in the list equals its level; lessons and
 * challenges rely on that to look up plans by level. Lessons then add fixed orders to these plans,
 * while challenges copy a plan and replace some of its values.
 */
#include "levelgen/plan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace levelgen {

namespace {

constexpr std::size_t levelColumn = 1;
constexpr std::size_t seedColumn = 2;

/// The plan table's columns after the seed.
constexpr std::array curves{&LevelPlan::customers, &LevelPlan::foods,   &LevelPlan::extras,
                            &LevelPlan::gap,       &LevelPlan::reserve, &LevelPlan::upgrades,
                            &LevelPlan::share,     &LevelPlan::tip,     &LevelPlan::exp};

// The nine curves fill columns 3 to 11 in the order of `curves`, so that array and the table's
// columns must change together.
LevelPlan readKeyLevel(const game::TableRow& row) {
    LevelPlan plan{.level = row.integer(levelColumn), .seed = row.integer(seedColumn)};
    std::size_t column = seedColumn;
    for (const auto curve : curves)
        plan.*curve = row.number(++column);
    return plan;
}

// Halfway values follow a straight line: between levels 0 and 10, level 4 has progress 0.4, and
// customers going from 10 to 20 come to 14. The seed is the lower key level's. `to` must lie above
// `from`, or the division has no meaning; the rising check in `readLevelPlans` sees to it.
LevelPlan between(const LevelPlan& from, const LevelPlan& to, int level) {
    LevelPlan plan{.level = level, .seed = from.seed};
    const float progress = static_cast<float>(level - from.level) / static_cast<float>(to.level - from.level);
    for (const auto curve : curves)
        plan.*curve = std::lerp(from.*curve, to.*curve, progress);
    return plan;
}

std::size_t readPlannedLevel(const game::TableRow& row, const std::vector<LevelPlan>& plans) {
    const int level = row.integer(levelColumn);
    if (level < 0 || level >= std::ssize(plans))
        row.fail(levelColumn, "the plan has no such level");
    return level;
}

// The plate goes in whatever the steps cell says, since its step of -1 is not one that a lesson
// needs to list. Only dishes open at the lesson's level are found.
Serving readLessonServing(const game::TableRow& row, const std::vector<const Dish*>& dishes) {
    constexpr std::size_t foodColumn = 2;
    constexpr std::size_t stepsColumn = 3;
    const auto dish = std::ranges::find(dishes, row.integer(foodColumn), &Dish::food);
    if (dish == dishes.end())
        row.fail(foodColumn, "this food is not on the level's menu");
    const std::vector<int> steps = row.integers(stepsColumn);
    Serving serving{*dish};
    for (const Part& part : (*dish)->parts)
        if (part.role == Part::Role::plate || std::ranges::count(steps, part.step) > 0)
            serving.parts.push_back(&part);
    return serving;
}

} // namespace

std::vector<LevelPlan> readLevelPlans(const game::TextTable& table, int chapter) {
    std::vector<LevelPlan> plans;
    for (const game::TableRow& row : table) {
        if (!belongsTo(row, chapter))
            continue;
        const LevelPlan key = readKeyLevel(row);
        // The first row must be level 0 and each later one higher than the last, which keeps
        // positions and levels equal.
        if (plans.empty() ? key.level != 0 : key.level <= plans.back().level)
            row.fail(levelColumn, "a restaurant's levels must rise from 0");
        if (!plans.empty()) {
            // A copy, as `push_back` in the loop may move the list's elements and would leave a
            // reference dangling.
            const LevelPlan previous = plans.back();
            for (int level = previous.level + 1; level < key.level; ++level)
                plans.push_back(between(previous, key, level));
        }
        plans.push_back(key);
    }
    return plans;
}

void addLessonOrders(std::vector<LevelPlan>& plans, const game::TextTable& table, const Menu& menu) {
    for (const game::TableRow& row : table) {
        if (!belongsTo(row, menu.chapter()))
            continue;
        LevelPlan& plan = plans[readPlannedLevel(row, plans)];
        // Each row is a whole customer with a single serving, so several rows for one level make
        // its first customers in table order.
        plan.firstOrders.push_back({readLessonServing(row, menu.dishesAt(plan.level))});
    }
}

std::vector<LevelPlan> readChallengePlans(const game::TextTable& table, int chapter,
                                          const std::vector<LevelPlan>& ordinary) {
    constexpr std::size_t ruleColumn = 3;
    constexpr std::size_t reserveColumn = 4;
    std::vector<LevelPlan> plans;
    for (const game::TableRow& row : table) {
        if (!belongsTo(row, chapter))
            continue;
        // The copy keeps the ordinary level's number, and with it the menu, along with every curve
        // but the reserve.
        LevelPlan& plan = plans.emplace_back(ordinary[readPlannedLevel(row, ordinary)]);
        // Challenges have no lesson, so the copied first orders must go.
        plan.firstOrders.clear();
        plan.seed = row.integer(seedColumn);
        plan.rule = row.integer(ruleColumn);
        plan.reserve = row.number(reserveColumn);
    }
    return plans;
}

} // namespace levelgen
