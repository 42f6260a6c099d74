#include "game/kitchens/thai/shrimp_station.h"

#include "game/tutorials/lesson_hooks.h"

namespace game {

void ShrimpStation::describe(Schema& schema) {
    CookStation::describe(schema);
    schema.handler("enter", this, &ShrimpStation::enter);
    schema.handler("exit", this, &ShrimpStation::exit);
}

void ShrimpStation::onCooked() {
    CookStation::onCooked();
    lessons::next(Lesson::thai);
}

bool ShrimpStation::pressInLesson() {
    if (getFoodState() != CookState::cooked)
        return false;
    lessons::next(Lesson::thai);
    return lessons::running();
}

void ShrimpStation::onHandedOver() {
    lessons::next(Lesson::thai);
}

void ShrimpStation::onMissed() {
    lessons::back(Lesson::thai);
}

} // namespace game
