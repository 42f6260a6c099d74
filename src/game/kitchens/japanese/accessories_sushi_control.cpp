/*
 * Carries a fish or seasoning to the sushi board. Hovering asks the board to grow if the piece
 * would change it, and dropping offers the piece as a layer, given by order and type. While it is
 * carried, the piece is noted in GameManager's tempChunk.
 */
#include "game/kitchens/japanese/accessories_sushi_control.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/context/game_manager.h"

namespace game {

const Registered<AccessoriesSushiControl> registered{"AccessoriesSushiControl"};

void AccessoriesSushiControl::describe(Schema& schema) {
    DragSource::describe(schema);
    schema.option("foodType", foodType);
    schema.option("order", order);
    schema.field("type", type);
}

void AccessoriesSushiControl::onPickUp() {
    DragSource::onPickUp();
    GameManager::instance->tempChunk = object();
}

void AccessoriesSushiControl::onHover() {
    if (Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType))
        board->setEnterBig(true, order, type);
}

void AccessoriesSushiControl::onDrop() {
    // A piece dropped on the board is not offered to the bin, even if the recipe refuses it.
    if (Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType)) {
        lessons::raise(Cue::dropped, object());
        // The sound tells the player that the board took the piece; a refusal stays silent.
        if (board->setState(order, type))
            playDropSound();
    } else if (dropInBin(*myData)) {
        playDropSound();
    }
}

void AccessoriesSushiControl::onPutBack() {
    DragSource::onPutBack();
    // Undoes the note made in onPickUp(), so that no piece counts as carried after its return.
    GameManager::instance->tempChunk = nullptr;
    lessons::raise(Cue::missed, object());
}

} // namespace game
