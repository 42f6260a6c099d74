/*
 * Lets a sushi ingredient be dragged onto a making board of its food type or into the bin. While
 * it is held, GameManager's tempChunk points to it, and the Japanese lesson moves forward on press
 * and drop.
 */
#include "game/level/sources/accessories_sushi_control.h"

#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/context/game_manager.h"
#include "game/tutorials/lesson_hooks.h"

namespace game {
namespace {

// Press and drop steps come in pairs, each drop one after its press: 5 and 6, 7 and 8, up to 30
// and 31. Both lists must change together.
const lessons::Steps pressSteps{5, 7, 19, 21, 28, 30};
const lessons::Steps dropSteps{6, 8, 20, 22, 29, 31};

} // namespace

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

// The lesson is moved on first, so the answer tells whether one is still running after this press.
bool AccessoriesSushiControl::pressInLesson() {
    lessons::next(Lesson::japanese, pressSteps);
    return lessons::running();
}

void AccessoriesSushiControl::onHover() {
    if (Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType))
        board->setEnterBig(true, order, type);
}

void AccessoriesSushiControl::onDrop() {
    // A board under the pointer rules out the bin, even if it refuses the ingredient; the refusal
    // only leaves out the sound.
    if (Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType)) {
        lessons::next(Lesson::japanese, dropSteps);
        if (board->setState(order, type))
            playDropSound();
    } else if (dropInBin(*myData)) {
        playDropSound();
    }
}

void AccessoriesSushiControl::onPutBack() {
    DragSource::onPutBack();
    GameManager::instance->tempChunk = nullptr;
    lessons::back(Lesson::japanese, dropSteps);
}

} // namespace game
