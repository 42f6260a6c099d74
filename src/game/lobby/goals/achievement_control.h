#pragma once

#include "game/lobby/goals/goal_row.h"

namespace game {

struct TaskAchievementData;

/// The row of one achievement, which also shows how far the player has come.
class AchievementControl : public GoalRow {
public:
    void describe(Schema& schema) override;

    void setData(const TaskAchievementData& achievement);
    void updateUI() override;

private:
    void onShow() override { updateUI(); }
    void claimed() override;

    Handle<Slider> slider_progress;
    Handle<Label> t_progress;
};

} // namespace game
