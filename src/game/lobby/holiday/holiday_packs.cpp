/*
 * Decides whether the pack is offered: 0 to 2 tiers bought leave one to sell, the time to its
 * beginning has run out, and the time to its end has not.
 */
#include "game/lobby/holiday/holiday_packs.h"

#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"

namespace game {

bool HolidayPackState::hasTierLeft() {
    return GameBean::isBuySDJLibao < tierCount;
}

bool HolidayPackState::isOnOffer() {
    return hasTierLeft() && ChallengeState::activityLibaoBeginTime <= TimeSpan{} &&
           ChallengeState::activityLibaoEndTime > TimeSpan{};
}

} // namespace game
