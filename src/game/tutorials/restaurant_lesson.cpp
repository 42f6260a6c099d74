/*
 * Narrows what LessonEngine may do inside a level: once the HUD reports the end, no section begins
 * and no step is allowed, and challenge mode holds back cued sections not marked for it.
 */
#include "game/tutorials/restaurant_lesson.h"

#include "game/foundation/player/challenge_state.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/screen/game_hud.h"

namespace game {
namespace {

bool isLevelOver() {
    return GameHUD::instance && GameHUD::instance->isEnd;
}

} // namespace

void RestaurantLesson::beginSection(Lesson lesson) {
    if (!isLevelOver())
        LessonEngine::beginSection(lesson);
}

bool RestaurantLesson::mayBeginOnCue(const LessonSection& section) const {
    return section.inChallenges || !ChallengeState::isPlayActivityMode;
}

bool RestaurantLesson::allows(const LessonStep& step) const {
    if (isLevelOver())
        return false;
    if (step.await != Await::pickUp)
        return true;
    const auto* guest = find(step.to)->getAbove<GuestControl>();
    const auto* dish = find(step.target)->get<FoodPlateControl>();
    // Only a guest and a dish that do not match refuse the step; if either component is absent, it
    // is allowed.
    return guest == nullptr || dish == nullptr || guest->isMatch(*dish);
}

} // namespace game
