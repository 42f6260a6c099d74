#include "game/lobby/goals/mission_control.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/restaurant/shop_infor_control.h"

namespace game {
namespace {

const Registered<MissionControl> registered{"MissionControl"};

constexpr std::string_view taskGoldAchievement = "task_44";

bool isLessonWaitingForClaim() {
    return lessons::holds(LessonRule::awaitsTaskClaim);
}

} // namespace

void MissionControl::setData(const TaskShopData& task) {
    setGoal(task, TaskShop::taskShopMissionBeanList.at(task.key));
}

void MissionControl::start() {
    // Every row that can be claimed was moved to the top, so only the one that ended there is sure to be in view.
    if (isLessonWaitingForClaim() && bean->state == TaskState::claimable && object().siblingIndex() == 0) {
        lessons::setTarget(LessonTarget::taskRow, object());
        lessons::setTarget(LessonTarget::taskRowButton, *b_get);
        ShopInforControl::instance->guide_step26 = b_get;
    }
}

void MissionControl::claimed() {
    if (isLessonWaitingForClaim())
        ShopInforControl::instance->sv_task->require<SizeFitter>().setEnabled(true);
    lessons::raise(Cue::taskClaimed, object());
    TaskShop::updateAchievementTask(taskGoldAchievement, data->awards_gold);
    TaskShop::saveTaskShopBean();
}

} // namespace game
