#include "game/offers/holiday/activity_sign_manager.h"

#include "game/foundation/player/saved_group.h"

namespace game {
namespace {

SavedGroup signGroup() {
    return SavedGroup()
        .number("signDay_dwj", ActivitySignManager::signDay, {0, ActivitySignManager::claimCount})
        .flag("isSignToDay_dwj", ActivitySignManager::isSignToDay)
        .time("signTime_dwj", ActivitySignManager::signTime);
}

} // namespace

void ActivitySignManager::readSignData() {
    signGroup().read();
}

void ActivitySignManager::saveSignData() {
    signGroup().save();
}

} // namespace game
