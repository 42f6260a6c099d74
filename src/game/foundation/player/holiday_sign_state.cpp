/*
 * Ties the holiday sign-in's values to their save keys in one group, used for both reading and
 * saving, so a key or limit changes in one place.
 */
#include "game/foundation/player/holiday_sign_state.h"

#include "game/foundation/player/saved_group.h"

namespace game {
namespace {

SavedGroup signGroup() {
    return SavedGroup()
        .number("signDay_dwj", HolidaySignState::signDay, {0, HolidaySignState::claimCount})
        .flag("isSignToDay_dwj", HolidaySignState::isSignToDay)
        .time("signTime_dwj", HolidaySignState::signTime);
}

} // namespace

void HolidaySignState::readSignData() {
    signGroup().read();
}

void HolidaySignState::saveSignData() {
    signGroup().save();
}

} // namespace game
