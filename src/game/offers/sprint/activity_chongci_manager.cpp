#include "game/offers/sprint/activity_chongci_manager.h"

#include "game/foundation/player/saturating.h"
#include "game/foundation/player/saved_group.h"

namespace game {

void ActivityChongciManager::updateChongciProgress(SprintGoal type, int value) {
    if (isOpenChongci != EventState::open || chongciData.at(progress_chongci).type != type) {
        return;
    }
    progress_num = saturatingAdd(progress_num, value);
    SavedGroup().number("progress_num", progress_num).write();
}

} // namespace game
