/*
 * Joins an achievement to its stored progress by key and adds a bar and a count to the common goal
 * row. The row redraws whenever it is shown, which can come before setData(), so updateUI() does
 * nothing until there is data.
 */
#include "game/lobby/goals/achievement_control.h"

#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/map/lobby_control.h"

namespace game {
namespace {

const Registered<AchievementControl> registered{"AchievementControl"};

} // namespace

void AchievementControl::describe(Schema& schema) {
    GoalRow::describe(schema);
    schema.field("slider_progress", slider_progress);
    schema.field("t_progress", t_progress);
}

void AchievementControl::setData(const TaskAchievementData& achievement) {
    setGoal(achievement, TaskShop::taskAchievementBeanList.at(achievement.key));
}

void AchievementControl::updateUI() {
    if (!data)
        return;
    GoalRow::updateUI();
    t_progress->setText(fmt::format("{}/{}", bean->value, bean->needValue));
    // A goal that needs 0 gets a full bar, which also avoids a division by zero; 3 of 4 gives
    // 0.75.
    const bool isGift = bean->needValue == 0;
    slider_progress->setValue(isGift ? 1 : static_cast<float>(bean->value) / static_cast<float>(bean->needValue));
}

void AchievementControl::claimed() {
    TaskShop::saveTaskAchievementBean();
    // The lobby is told only while one is loaded.
    if (LobbyControl::instance)
        LobbyControl::instance->estimateAchievementState();
}

} // namespace game
