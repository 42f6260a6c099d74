#include "game/kitchens/duck/stack_item_control.h"

#include "game/foundation/lessons/lesson_cues.h"

namespace game {
namespace {

const Registered<StackItemControl> duckStack{"StackItemControl"};

} // namespace

bool StackItemControl::pressInLesson() {
    lessons::raise(Cue::pickedUp, object());
    return lessons::running();
}

void StackItemControl::onGiven() {
    lessons::raise(Cue::dropped, object());
}

void StackItemControl::onPutBack() {
    Stack::onPutBack();
    lessons::raise(Cue::missed, object());
}

} // namespace game
