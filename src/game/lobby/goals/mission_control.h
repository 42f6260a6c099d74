#pragma once

#include "game/lobby/goals/goal_row.h"

namespace game {

struct TaskShopData;

/// The row of one restaurant task ("mission").
class MissionControl : public GoalRow {
public:
    void setData(const TaskShopData& task);

private:
    void start() override;
    void claimed() override;
};

} // namespace game
