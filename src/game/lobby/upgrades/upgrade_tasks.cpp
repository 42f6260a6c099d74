/*
 * Compares the levels of a restaurant's items with a fixed table and reports each match to
 * TaskShop. Some rules name single items, others cover all kitchen items or all decorations at
 * three stages, and an achievement needs both groups at the top. No record is kept of earlier
 * reports, so a task that still holds is reported again at the next call.
 */
#include "game/lobby/upgrades/upgrade_tasks.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/shop_bean.h"
#include "game/foundation/tasks/task_shop.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

/// Stands for an item's highest level, whichever that is.
constexpr int top = -1;

/// A task that is done when all of these items are at this level. Items and tasks go by their numbers.
struct ItemRule {
    std::vector<int> items;
    int level;
    int task;
};

/// The tasks for bringing every item of a group to level 1, to level 2 and to the top.
using GroupTasks = std::array<int, 3>;
// Pairs by position with GroupTasks, so the two must keep the same order and length.
constexpr std::array groupLevels{1, 2, top};

struct RestaurantRules {
    std::vector<ItemRule> items;
    GroupTasks kitchen;
    GroupTasks decorations;
    /// For both groups at the top.
    std::string_view achievement;
};

// The restaurant's id is the index into the table, so rows must stay in id order, and an id
// without a row throws. A row such as {{6, 7, 8, 9}, 3, 31} reports task 31 once items 6 to 9 are
// all at level 3.
const RestaurantRules& rulesOf(int chapter) {
    // clang-format off
    static const std::vector<RestaurantRules> rules{
        {{{{1}, 2, 16}, {{3}, 2, 17}, {{7}, 2, 18}, {{14}, 2, 19}, {{4}, 2, 20}, {{8}, 2, 21}},
         {12, 13, 29}, {14, 15, 30}, "task_58"},
        {{{{1}, 2, 13}, {{6}, 2, 14}, {{13}, 2, 15}, {{3}, 2, 16}, {{11}, 2, 17}, {{8}, 2, 18}},
         {9, 10, 26}, {11, 12, 27}, "task_59"},
        {{{{2}, 2, 26}, {{0}, 3, 27}, {{10}, 2, 28}, {{1}, 3, 29}, {{3}, 3, 30}, {{6, 7, 8, 9}, 3, 31}},
         {22, 23, 32}, {24, 25, 33}, "task_60"},
        {{{{4}, 3, 26}, {{1}, 3, 27}, {{6}, 3, 28}, {{12}, 3, 29}, {{14}, 3, 30},
          {{5}, top, 31}, {{11}, top, 32}, {{8}, top, 33}},
         {22, 23, 34}, {24, 25, 35}, "task_66"},
        {{{{0}, top, 26}, {{1}, top, 27}, {{4}, top, 28}, {{15}, top, 29}, {{18}, top, 30},
          {{5}, top, 31}, {{21}, top, 32}, {{20}, top, 33}},
         {22, 23, 34}, {24, 25, 35}, "task_69"},
        {{{{6}, top, 26}, {{7}, top, 27}, {{9}, top, 28}, {{12}, top, 29}, {{14}, top, 30},
          {{15}, top, 31}, {{3}, top, 32}, {{11}, top, 33}, {{13}, top, 34}},
         {22, 23, 35}, {24, 25, 36}, "task_83"},
    };
    // clang-format on
    return rules.at(chapter);
}

// Serves items and tasks alike: in restaurant 0, number 16 gives "0_16" in either case, and only
// the place it is passed to tells them apart.
std::string keyOf(const ShopBean& shop, int number) {
    return fmt::format("{}_{}", shop.id, number);
}

int levelOf(const ShopUpgradeData& item, int level) {
    return level == top ? item.maxLevel : level;
}

// Wants the exact level, where hasGroupReached takes a higher one as well: {{1}, 2, 16} holds at
// level 2 and not at 3. A number without an item makes the rule fail.
bool holds(const ShopBean& shop, const ItemRule& rule) {
    return std::ranges::all_of(rule.items, [&](int number) {
        const ShopUpgradeData* item = GameData::findItem(keyOf(shop, number));
        return item && shop.getItemLevel(item->key) == levelOf(*item, rule.level);
    });
}

enum class Group { kitchen, decorations };

// Items that are hidden or of the other group pass unseen, so a group without items counts as
// reached. Whatever is not a decoration belongs to the kitchen.
bool hasGroupReached(const ShopBean& shop, Group group, int level) {
    return std::ranges::all_of(GameData::itemsOf(shop.id), [&](const ShopUpgradeData& item) {
        const Group own = item.type == ItemKind::decoration ? Group::decorations : Group::kitchen;
        return item.type == ItemKind::hidden || own != group || shop.getItemLevel(item.key) >= levelOf(item, level);
    });
}

// The stages are tested separately, so a group that is at level 2 throughout reports the tasks for
// level 1 and level 2 together.
void feedGroup(const ShopBean& shop, Group group, const GroupTasks& tasks) {
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (hasGroupReached(shop, group, groupLevels.at(i)))
            TaskShop::updateChapterTask(keyOf(shop, tasks.at(i)));
}

} // namespace

void feedUpgradeTasks(const ShopBean& shop) {
    const RestaurantRules& rules = rulesOf(shop.id);
    for (const ItemRule& rule : rules.items)
        if (holds(shop, rule))
            TaskShop::updateChapterTask(keyOf(shop, rule.task));
    feedGroup(shop, Group::kitchen, rules.kitchen);
    feedGroup(shop, Group::decorations, rules.decorations);
    if (hasGroupReached(shop, Group::kitchen, top) && hasGroupReached(shop, Group::decorations, top))
        TaskShop::updateAchievementTask(rules.achievement);
}

} // namespace game
