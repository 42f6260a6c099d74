/*
 * Takes one piece from hover to drop. Hovering offers a step to the plate, and a drop then gives
 * the same foodType and order, so both calls must keep the same arguments.
 */
#include "game/level/sources/ingredients_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/food/upgrades.h"

namespace game {

const Registered<IngredientsControl> registered{"IngredientsControl"};

void IngredientsControl::describe(Schema& schema) {
    Draggable::describe(schema);
    schema.field("myData", myData);
    schema.field("sfx_down", sfx_down);
    schema.field("foodType", foodType);
    schema.option("order", order);
    schema.option("isDestroy", isDestroy);
}

void IngredientsControl::onHover() {
    FoodPlateControl::offerStep(foodType, order);
}

void IngredientsControl::onDrop() {
    // Plate and bin exclude each other: while tempEnterFoodPlate is set the bin is not tried, even
    // if the plate refuses the piece.
    if (GameManager::instance->tempEnterFoodPlate)
        dropOnPlate();
    else if (dropInBin(*myData))
        object().destroy();
}

void IngredientsControl::dropOnPlate() {
    // A refused step ends here, so the piece survives and neither the sound nor the cue follows.
    if (!FoodPlateControl::giveStep(foodType, order))
        return;
    if (isDestroy)
        object().destroy();
    MusicControl::playSound(sfx_down);
    lessons::raise(Cue::dropped, object());
}

void IngredientsControl::onPutBack() {
    lessons::raise(Cue::missed, object());
}

} // namespace game
