/*
 * Writes an achievement's name in the player's language each time its row is shown.
 */
#include "game/offers/goals/achievement_control.h"

#include "game/foundation/tasks/task_data.h"
#include "game/foundation/ui/language.h"

namespace game {
namespace {

const Registered<AchievementControl> registered{"AchievementControl"};

} // namespace

void AchievementControl::describe(Schema& schema) {
    schema.field("t_name", t_name);
}

// Only the address is kept, so the record must outlive the row; a visible row changes its text at
// its next showing.
void AchievementControl::setData(const TaskAchievementData& achievement) {
    data = &achievement;
}

void AchievementControl::onShow() {
    if (data)
        t_name->setText(localized(data->name[0], data->name[1]));
}

} // namespace game
