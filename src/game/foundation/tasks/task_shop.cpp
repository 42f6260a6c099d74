/*
 * Keeps the progress on restaurant tasks and achievements in two stores of beans. At the start the
 * tables supply fresh beans, the save is laid over them and reached goals become claimable. During
 * play, feed applies a key's rule to its group, marks what has been reached, raises
 * updateTaskProgress and tells the caller whether to save. The marks and progress shares are
 * counted anew from the same beans at each call.
 */
#include "game/foundation/tasks/task_shop.h"

#include "game/foundation/data/data_files.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/saturating.h"
#include "game/foundation/player/saved_json.h"
#include "game/foundation/startup/build_switches.h"
#include "game/foundation/tasks/task_rules.h"
#include "game/prelude.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

const Registered<TaskShop> registered{"TaskShop"};

using Beans = TaskShop::Beans;

constexpr const char* missionsKey = "taskShopBean";
constexpr const char* achievementsKey = "taskAchievementBean";

/// Reads a table of definitions, one for each of the `keys`, and gives each a bean without progress.
template <class Definition>
std::vector<Definition> loadDefinitions(std::string_view name, const std::vector<std::string>& keys, Beans& beans) {
    const TextTable table = loadTable(name);
    std::vector<Definition> definitions;
    for (const TableRow& row : table) {
        // The reference holds only until the next emplace_back, which may move the elements, so it
        // must not be kept beyond this turn of the loop.
        const Definition& definition = definitions.emplace_back(row);
        if (std::ranges::find(keys, definition.key) == keys.end())
            row.fail(0, "no goal of this table has the key " + definition.key);
        if (beans.contains(definition.key))
            row.fail(0, "the key " + definition.key + " is used twice");
        beans[definition.key] = {.needValue = definition.needValue};
    }
    // The game feeds every goal by its key, so one without a row would fail only when it is reached in play.
    for (const std::string& key : keys) {
        if (!beans.contains(key))
            table.fail("there is no row for the goal " + key);
    }
    return definitions;
}

// The state is stored as its number, 0 for running, 1 for claimable and 2 for claimed, so
// reordering TaskState would change the meaning of existing saves.
void write(const char* key, const Beans& beans) {
    auto document = nlohmann::ordered_json::object();
    for (const auto& [name, bean] : beans)
        document[name] = {{"value", bean.value}, {"needValue", bean.needValue}, {"state", bean.state}};
    SavedJson::write(key, document);
}

/// A saved bean wins over its definition, need included, and is kept even if it no longer has one.
void mergeSaved(const char* key, Beans& beans) {
    const SavedJson document = SavedJson::read(key).object();
    // Only goals named in the save are touched; a goal that is new in the table keeps its fresh
    // bean.
    for (const std::string& name : document.names()) {
        if (const SavedJson saved = document[name].object(); saved.isPresent()) {
            TaskBean& bean = beans[name];
            bean.value = saved["value"].number(anyNumber);
            bean.needValue = saved["needValue"].number(anyNumber, bean.needValue);
            bean.state = saved["state"].state(TaskState::running, TaskState::claimed);
        }
    }
    // Writes the store back when there was no save yet or when reading had to mend it.
    if (!document.isPresent() || document.wasMended())
        write(key, beans);
}

// Only running goals move on, because a claimed goal still has a value at or above its need and
// would otherwise pay out again.
void markReached(Beans& beans) {
    for (auto& [name, bean] : beans) {
        if (bean.state == TaskState::running && bean.value >= bean.needValue)
            bean.state = TaskState::claimable;
    }
}

// A streak's reset ignores the value. With 5 reached on tiers that need 3 and 7, the first is past
// running and keeps its 5, while the second falls to 0.
int valueAfter(const TaskBean& bean, TaskRule::Kind kind, int value, bool isReset) {
    if (kind == TaskRule::Kind::set)
        return value;
    if (kind == TaskRule::Kind::streak && isReset)
        return bean.state == TaskState::running ? 0 : bean.value;
    return saturatingAdd(bean.value, kind == TaskRule::Kind::oneMore ? 1 : value);
}

/// False, with nothing done, when the key's own goal has been reached already.
bool feed(Beans& beans, std::string_view key, const std::optional<TaskRule>& rule, int value, bool isReset) {
    // The named key speaks for its whole group: once "2_0" is reached, feeding it moves nothing,
    // even if "2_1" is still running. The key must have a bean, whether or not it has a rule.
    if (beans.at(key).state != TaskState::running)
        return false;
    if (rule) {
        for (const std::string& member : rule->group) {
            TaskBean& bean = beans.at(member);
            bean.value = valueAfter(bean, rule->kind, value, isReset);
        }
    }
    // States are settled before the event is raised, so listeners already see newly claimable
    // goals.
    markReached(beans);
    TaskShop::updateTaskProgress.raise();
    return true;
}

struct Tally {
    int all = 0;
    int claimable = 0;
    int claimed = 0;

    // The casts keep the fraction, so 8 claimed of 32 give 0.25; an empty tally gives 0 instead of
    // dividing by zero.
    float claimedShare() const { return all > 0 ? static_cast<float>(claimed) / static_cast<float>(all) : 0; }
};

Tally tally(const Beans& beans, std::string_view keyPrefix = {}) {
    Tally sum;
    for (const auto& [name, bean] : beans) {
        // Every name starts with the empty default prefix, so leaving it out counts the whole
        // store.
        if (name.starts_with(keyPrefix)) {
            ++sum.all;
            sum.claimable += bean.state == TaskState::claimable ? 1 : 0;
            sum.claimed += bean.state == TaskState::claimed ? 1 : 0;
        }
    }
    return sum;
}

Tally tallyMissions(int chapter) {
    return tally(TaskShop::taskShopMissionBeanList, std::to_string(chapter) + "_");
}

} // namespace

void TaskShop::start() {
    loadData();
}

// The saved progress must come last, since both table loads clear their store and fill it with
// beans without progress.
void TaskShop::loadData() {
    loadGameAchievement();
    loadTaskShopData();
    loadTaskBean();
}

void TaskShop::loadGameAchievement() {
    // Loading refuses a key that already has a bean, so the store must be emptied before the table
    // is read again.
    taskAchievementBeanList.clear();
    taskAchievementData =
        loadDefinitions<TaskAchievementData>("achievements", achievementKeys(), taskAchievementBeanList);
}

void TaskShop::loadTaskShopData() {
    taskShopMissionBeanList.clear();
    taskShopData.clear();
    // The outer list follows the order of shopBeans, while table names and keys come from the
    // shop's id. All restaurants fill one store, so shopBeans must be filled beforehand.
    for (const ShopBean& shop : GameBean::shopBeans)
        taskShopData.push_back(loadDefinitions<TaskShopData>(shopTableName(shop.id, "tasks"), chapterTaskKeys(shop.id),
                                                             taskShopMissionBeanList));
}

void TaskShop::loadTaskBean() {
    mergeSaved(achievementsKey, taskAchievementBeanList);
    mergeSaved(missionsKey, taskShopMissionBeanList);
    for (Beans* beans : {&taskShopMissionBeanList, &taskAchievementBeanList}) {
        // A goal can be saved as running although its value meets its need, so the check is
        // repeated after the merge.
        markReached(*beans);
        // This switch makes even claimed goals claimable again. The change stays in memory until
        // the store is next saved.
        if (BuildSwitches::isMissionAllDone) {
            for (auto& [name, bean] : *beans)
                bean.state = TaskState::claimable;
        }
    }
}

void TaskShop::updateChapterTask(std::string_view key, int value, bool isReset) {
    if (feed(taskShopMissionBeanList, key, chapterTaskRule(GameBean::select_chapter, key), value, isReset))
        saveTaskShopBean();
}

void TaskShop::updateAchievementTask(std::string_view key, int value, bool isReset) {
    if (feed(taskAchievementBeanList, key, achievementRule(key), value, isReset))
        saveTaskAchievementBean();
}

void TaskShop::saveTaskShopBean() {
    write(missionsKey, taskShopMissionBeanList);
}

void TaskShop::saveTaskAchievementBean() {
    write(achievementsKey, taskAchievementBeanList);
}

bool TaskShop::isMarkAchievementButton() {
    return tally(taskAchievementBeanList).claimable > 0;
}

bool TaskShop::isMarkMissionButton(int chapter) {
    return getMissionCanGetNum(chapter) > 0;
}

int TaskShop::getMissionCanGetNum(int chapter) {
    return tallyMissions(chapter).claimable;
}

// Goals that are claimable but not yet claimed do not count: 4 claimed and 4 claimable of 32 give
// 0.125.
float TaskShop::getMissionProgress(int chapter) {
    return tallyMissions(chapter).claimedShare();
}

float TaskShop::getAchievementProgress() {
    return tally(taskAchievementBeanList).claimedShare();
}

} // namespace game
