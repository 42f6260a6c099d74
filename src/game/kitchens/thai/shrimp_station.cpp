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
    // Only the grilled shrimp is picked up; what is still on the grill stays there. Stations raise nothing, so the
    // shrimp goes past them to what every dragged dish does.
    return getFoodState() == CookState::cooked && Draggable::pressInLesson(); // NOLINT(bugprone-parent-virtual-call)
}

void ShrimpStation::onHandedOver() {
    lessons::raise(Cue::handedOver, object());
}

void ShrimpStation::onMissed() {
    lessons::raise(Cue::missed, object());
}

} // namespace game
