#pragma once

#include "game/prelude.h"

namespace game {

struct TaskAchievementData;

/// One row of the lobby's achievements panel.
class AchievementControl : public Component {
public:
    void describe(Schema& schema) override;
    void setData(const TaskAchievementData& achievement);

private:
    void onShow() override;

    Handle<Label> t_name;
    const TaskAchievementData* data = nullptr;
};

} // namespace game
