/*
 * Carries a topping to a plate or an ingredient to the wok, depending on whether the scene gives
 * an ingredientsIndex. DragSource drives the drag, and the overrides here decide what is
 * highlighted and where a drop ends up. Targets under the pointer are found through GameManager,
 * and lessons are told of drops and misses.
 */
#include "game/level/sources/accessories_item_control.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/sources/wok.h"

namespace game {
namespace {

/// A release this near to the press is a tap.
constexpr float tapReach = 20;

} // namespace

const Registered<AccessoriesItemControl> registered{"AccessoriesItemControl"};

void AccessoriesItemControl::describe(Schema& schema) {
    DragSource::describe(schema);
    if (schema.option("ingredientsIndex", ingredientsIndex)) {
        schema.field("wok", wok_);
        return; // the wok's ingredients belong on no dish
    }
    schema.field("foodType", foodType);
    schema.option("order", order);
}

void AccessoriesItemControl::onPickUp() {
    DragSource::onPickUp();
    pressedAt_ = Pointer::position();
}

void AccessoriesItemControl::onHover() {
    if (FoodPlateControl* plate = FoodPlateControl::hovered(foodType))
        plate->setEnterBig(true, step());
    else if (Wok* wok = GameManager::instance->tempEnterMakeIngredients)
        wok->setEnterBig(true, ingredientsIndex);
}

// The plate comes first, then the bin, then the wok. A tap goes to the item's own wok, since the
// pointer has not moved to one; a drag goes to the wok under the pointer, if there is one.
void AccessoriesItemControl::onDrop() {
    if (GameManager::instance->tempEnterFoodPlate)
        dropOnPlate();
    else if (!dropInBin(*myData))
        dropInWok(isTap() ? wok_.get() : GameManager::instance->tempEnterMakeIngredients.get());
}

// Without a wok of its own an item cannot be tapped, so plate toppings must be dragged. The limit
// is exclusive: a move of 19 is a tap, one of 20 is not.
bool AccessoriesItemControl::isTap() const {
    return wok_ && (Pointer::position() - pressedAt_).length() < tapReach;
}

void AccessoriesItemControl::dropOnPlate() {
    // Null if no plate under the pointer takes this food type; the drop then has no effect and no
    // cue is raised.
    FoodPlateControl* plate = FoodPlateControl::hovered(foodType);
    if (!plate)
        return;
    lessons::raise(Cue::dropped, object());
    // The plate may refuse the step, and then no sound is played.
    if (plate->setState(step()))
        playDropSound();
}

void AccessoriesItemControl::dropInWok(Wok* wok) {
    if (!wok)
        return;
    lessons::raise(Cue::dropped, object());
    playDropSound();
    wok->setStatus(ingredientsIndex);
}

void AccessoriesItemControl::onPutBack() {
    DragSource::onPutBack();
    // A drop that worked has moved its lesson past these steps.
    lessons::raise(Cue::missed, object());
}

} // namespace game
