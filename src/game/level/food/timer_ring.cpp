/*
 * Shows one of three looks on a clock built from three pictures and an animator. A look is an
 * index that picks one sprite from each of the level's sets, so `GameManager::instance` must exist
 * before a look is set.
 */
#include "game/level/food/timer_ring.h"

#include "game/level/context/game_manager.h"

namespace game {

const Registered<TimerRing> registered{"TimerRing"};

void TimerRing::describe(Schema& schema) {
    schema.field("img_timeBack", img_timeBack);
    schema.field("img_time", img_time);
    schema.field("img_timeLight", img_timeLight);
    schema.field("timeAnim", timeAnim);
}

void TimerRing::restart() {
    object().show();
    setTimeSprite(RingLook::cooking);
    setProgress(0);
}

void TimerRing::setTimeSprite(RingLook look) {
    const GameManager& level = *GameManager::instance;
    const auto index = static_cast<std::size_t>(look);
    img_timeBack->setSprite(level.spx_timeBack.at(index));
    img_time->setSprite(level.spx_time.at(index));
    img_timeLight->setSprite(level.spx_timeLight.at(index));
    // Set on each change of look, so leaving the warning look also clears the flag.
    timeAnim->setFlag("warning", look == RingLook::warning);
}

} // namespace game
