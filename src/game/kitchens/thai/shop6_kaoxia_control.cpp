/*
 * Shows one shrimp on its grill and tells the kitchen and the lesson about it. ShrimpStation turns
 * the pointer's coming and going into setHovered(), which sets or clears the slot that a raw
 * shrimp reads when dropped.
 */
#include "game/kitchens/thai/shop6_kaoxia_control.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/thai/shop6_make_food_manager.h"
#include "game/level/food/effects.h"

namespace game {

const Registered<Shop6KaoxiaControl> registered{"Shop6KaoxiaControl"};

void Shop6KaoxiaControl::describe(Schema& schema) {
    ShrimpStation::describe(schema);
    schema.field("i_trans_raw", i_trans_raw);
    schema.field("eff_cooked", eff_cooked);
    schema.field("eff_burnt", eff_burnt);
}

void Shop6KaoxiaControl::setHovered(bool hovered) {
    // The grills share this one slot, so the exit of one must come before the enter of the next.
    Shop6MakeFoodManager::instance->temp_kaoxiaQi = hovered ? this : nullptr;
}

void Shop6KaoxiaControl::showState() {
    const CookState shrimp = getFoodState();
    i_trans_raw->setActive(shrimp == CookState::cooking);
    i_trans_cooked->setActive(shrimp == CookState::cooked);
    i_trans_burnt->setActive(shrimp == CookState::burnt);
    // The effects follow seenState(), not the shrimp's own state as the pictures do.
    effPlay(*eff_cooked, seenState() == CookState::cooked);
    effPlay(*eff_burnt, seenState() == CookState::burnt);
}

void Shop6KaoxiaControl::onStarted() {
    lessons::raise(Cue::started, object());
}

bool Shop6KaoxiaControl::keepsRingInHand() const {
    return lessons::running();
}

} // namespace game
