#include "game/kitchens/thai/shrimp_station.h"

#include "game/foundation/lessons/lesson_cues.h"

namespace game {

void ShrimpStation::describe(Schema& schema) {
    CookStation::describe(schema);
    schema.handler("enter", this, &ShrimpStation::enter);
    schema.handler("exit", this, &ShrimpStation::exit);
}

void ShrimpStation::onCooked() {
    CookStation::onCooked();
    lessons::raise(Cue::cooked, object());
}

bool ShrimpStation::pressInLesson() {
    // Only the grilled shrimp is picked up; what is still on the grill stays there.
    return getFoodState() == CookState::cooked && Draggable::pressInLesson();
}

void ShrimpStation::onHandedOver() {
    lessons::raise(Cue::handedOver, object());
}

void ShrimpStation::onMissed() {
    lessons::raise(Cue::missed, object());
}

} // namespace game
