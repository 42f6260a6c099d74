/*
 * Tells for a goal's key how a feed changes values and which goals change together. The tables
 * hold a goal count and the groups for each restaurant and for the achievements; findRule checks a
 * key against prefix and count, takes its group and turns the ids back into keys. The key lists
 * come from the same counts, so a key is listed exactly when it has a rule.
 */
#include "game/foundation/tasks/task_rules.h"

#include "engine/core/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

using enum TaskRule::Kind;

// Each id must be below the count of its Goals, because feeding looks up a bean for every member
// of the group.
struct Group {
    TaskRule::Kind kind;
    std::vector<int> ids;
};

/// The goals numbered from 0 to `count` - 1. One that is in no group simply adds up by itself.
struct Goals {
    int count;
    std::vector<Group> groups;
};

// Four restaurants share these groups, so a change here reaches all of them. The definition must
// stay above restaurantGoals, which copies it while the globals are initialised in order.
const std::vector<Group> laterRestaurantGroups = {
    {add, {0, 1}},          {add, {2, 3}},       {add, {4, 5}},       {add, {6, 7}},
    {streak, {13, 14, 15}}, {add, {16, 17, 18}}, {add, {19, 20, 21}},
};

// The index is the chapter and the first number its goal count: chapter 1 has the goals 0 to 27,
// and feeding "1_24" moves 23, 24 and 25.
const std::array<Goals, 6> restaurantGoals = {{
    {32, {{add, {0, 1, 2}}, {add, {3, 4, 5}}, {add, {6, 7, 8}}, {add, {9, 10, 11}}, {streak, {26, 27, 28}}}},
    {28, {{add, {0, 1, 2}}, {add, {3, 4, 5}}, {add, {6, 7, 8}}, {streak, {23, 24, 25}}}},
    {34, laterRestaurantGroups},
    {36, laterRestaurantGroups},
    {36, laterRestaurantGroups},
    {37, laterRestaurantGroups},
}};

// An id on its own is listed only where its kind is not add, since that is what an unlisted id
// gets.
const Goals achievementGoals = {
    85,
    {
        {add, {3, 4, 5}},            // paying customers
        {add, {6, 7, 8, 9}},         // tips
        {add, {10, 11, 12, 71}},     // gold earned
        {add, {13, 14, 15, 72}},     // gold spent
        {add, {16, 17, 18, 73}},     // gems spent
        {add, {19, 20, 21, 74}},     // dishes served
        {add, {22, 23, 75}},         // things binned
        {add, {24, 25, 26, 76}},     // angry customers
        {add, {30, 31, 32}},         // drinks served
        {add, {39, 40, 41}},         // daily payouts
        {add, {42, 43, 44}},         // gold from tasks
        {add, {45, 46, 47, 48, 79}}, // levels won
        {add, {49, 50, 51, 80}},     // food burnt
        {streak, {36, 37, 38}},      // levels without burning
        {streak, {52, 53, 54, 81}},  // login days
        {streak, {55, 56, 57, 82}},  // hours in one sitting
        {streak, {61, 62, 63, 84}},  // levels without an angry customer
        {set, {33, 34, 35, 78}},     // player level
        {set, {27}},                 // three-star levels, by restaurant
        {set, {28}},
        {set, {29}},
        {set, {65}},
        {set, {68}},
        {set, {77}},
        {oneMore, {58}}, // everything upgraded, by restaurant
        {oneMore, {59}},
        {oneMore, {60}},
        {oneMore, {66}},
        {oneMore, {69}},
        {oneMore, {83}},
    },
};

// The first group with the id wins, so an id belongs in one group only. In chapter 2, id 5 gives
// the pair 4 and 5, while id 8 is unlisted and stands alone.
Group groupOf(const Goals& goals, int id) {
    for (const Group& group : goals.groups) {
        if (std::ranges::count(group.ids, id) > 0) {
            return group;
        }
    }
    return {add, {id}};
}

std::optional<TaskRule> findRule(const Goals& goals, const std::string& prefix, std::string_view key) {
    // "task_71" yields 71, which is below 85, and so the group 10, 11, 12 and 71; "task_85" yields
    // no rule. The underscore in the prefix keeps chapter 1 from matching a key such as "12_3".
    const auto id = key.starts_with(prefix) ? engine::parseNumber<int>(key.substr(prefix.size())) : std::nullopt;
    if (!id || *id < 0 || *id >= goals.count) {
        return std::nullopt;
    }
    const Group group = groupOf(goals, *id);
    TaskRule rule{group.kind, {}};
    for (const int member : group.ids) {
        rule.group.push_back(prefix + std::to_string(member));
    }
    return rule;
}

std::vector<std::string> keysOf(const Goals& goals, const std::string& prefix) {
    std::vector<std::string> keys;
    keys.reserve(goals.count);
    for (int id = 0; id < goals.count; ++id) {
        keys.push_back(prefix + std::to_string(id));
    }
    return keys;
}

} // namespace

std::optional<TaskRule> chapterTaskRule(int chapter, std::string_view key) {
    if (chapter < 0 || std::cmp_greater_equal(chapter, restaurantGoals.size())) {
        return std::nullopt;
    }
    return findRule(restaurantGoals.at(chapter), std::to_string(chapter) + "_", key);
}

std::optional<TaskRule> achievementRule(std::string_view key) {
    return findRule(achievementGoals, "task_", key);
}

std::vector<std::string> chapterTaskKeys(int chapter) {
    if (chapter < 0 || std::cmp_greater_equal(chapter, restaurantGoals.size())) {
        return {};
    }
    return keysOf(restaurantGoals.at(chapter), std::to_string(chapter) + "_");
}

std::vector<std::string> achievementKeys() {
    return keysOf(achievementGoals, "task_");
}

} // namespace game
