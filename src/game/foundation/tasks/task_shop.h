#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "game/foundation/player/ordered_dictionary.h"
#include "game/foundation/tasks/task_data.h"

#include <string_view>
#include <vector>

namespace game {

enum class TaskState { running, claimable, claimed };

/// The progress on one restaurant task or achievement.
struct TaskBean {
    int value = 0;
    int needValue = 0;
    TaskState state = TaskState::running;
};

/// The store of restaurant tasks and achievements, which the whole game feeds by key.
class TaskShop : public engine::Component {
public:
    using Beans = OrderedDictionary<TaskBean>;

    /// The definitions of the restaurant tasks, by restaurant.
    static inline std::vector<std::vector<TaskShopData>> taskShopData;
    static inline std::vector<TaskAchievementData> taskAchievementData;
    /// The tasks of all restaurants, by keys such as "2_15".
    static inline Beans taskShopMissionBeanList;
    /// The achievements, by keys such as "task_7".
    static inline Beans taskAchievementBeanList;
    static inline engine::Event<> updateTaskProgress;

    /// Feeds a task of the selected restaurant; the keys of other restaurants count for nothing.
    static void updateChapterTask(std::string_view key, int value = 1, bool isReset = false);
    static void updateAchievementTask(std::string_view key, int value = 1, bool isReset = false);

    // Both reach the disk with the next flush.
    static void saveTaskShopBean();
    static void saveTaskAchievementBean();

    /// Some achievement can be claimed.
    static bool isMarkAchievementButton();
    /// Some task of this restaurant can be claimed.
    static bool isMarkMissionButton(int chapter);
    static int getMissionCanGetNum(int chapter);
    /// The claimed share of a restaurant's tasks, from 0 to 1.
    static float getMissionProgress(int chapter);
    static float getAchievementProgress();

private:
    void start() override;

    static void loadData();
    static void loadGameAchievement();
    static void loadTaskShopData();
    static void loadTaskBean();
};

} // namespace game
