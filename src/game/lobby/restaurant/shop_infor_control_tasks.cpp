// The restaurant screen's task tab and its panel.

#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/shop_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/goals/mission_control.h"
#include "game/lobby/restaurant/shop_infor_control.h"

namespace game {

void ShopInforControl::describeTasks(Schema& schema) {
    schema.field("b_renwu", b_renwu);
    schema.field("p_task", p_task);
    schema.field("sv_task", sv_task);
    schema.field("pb_mission", pb_mission);
    schema.field("guide_step27", guide_step27);
    missionTab.describe(schema, "mission", "i_missionMark");
    schema.handler("showTask", this, &ShopInforControl::showTask);
    schema.handler("closeTask", this, &ShopInforControl::closeTask);
}

// Rows are added without clearing earlier ones, so a second call would show each task twice. The
// kept handles let showTask refresh the rows later.
void ShopInforControl::buildMissionRows() {
    for (const TaskShopData& task : TaskShop::taskShopData.at(shopBean->id)) {
        auto& row = pb_mission.create<MissionControl>(*sv_task);
        row.setData(task);
        tempMissionControlList.emplace_back(&row);
    }
    // The list must not scroll away from under the lesson that is about to point at its first row.
    if (lessons::holds(LessonRule::taskListStaysPut))
        sv_task->require<SizeFitter>().setEnabled(false);
}

// Progress and the number of tasks ready to collect are passed on at any time, but the mark is
// held back until the lessons have reached tasksAndDecorations.
void ShopInforControl::estimateMissionState() {
    missionTab.show(TaskShop::getMissionProgress(shopBean->id), TaskShop::getMissionCanGetNum(shopBean->id),
                    lessons::hasReached(LessonMark::tasksAndDecorations));
}

void ShopInforControl::showTask() {
    // Until the opening of the screen is over, the tab ignores taps.
    if (!isInitSuccess)
        return;
    // Each opening puts the list back at its origin and refreshes the rows before the panel
    // appears, since the progress may have moved on after they were built.
    sv_task->setPosition({});
    for (const auto& row : tempMissionControlList)
        row->updateUI();
    openPanel(*p_task, &ShopInforControl::closeTask);
    // The cue follows the opening, so a lesson that answers it finds the panel already shown.
    lessons::raise(Cue::tasksOpened, *p_task);
    SdkContorl::ShowInterstitial();
}

void ShopInforControl::closeTask() {
    closePanel(*p_task);
    // This is the counterpart of the cue in showTask, raised once the panel has been closed.
    lessons::raise(Cue::tasksClosed, *p_task);
}

} // namespace game
