#include "game/foundation/lessons/lesson_cues.h"

#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"

namespace game::lessons {
namespace {

Listener* listener = nullptr;

} // namespace

bool running() {
    return GuideManange::isDoGuide;
}

Lesson ofSelectedRestaurant() {
    return static_cast<Lesson>(GameBean::select_chapter);
}

void listen(Listener& heard) {
    listener = &heard;
}

void raise(Cue cue) {
    if (listener != nullptr)
        listener->hear(cue, nullptr);
}

void raise(Cue cue, engine::Object& subject) {
    if (listener != nullptr)
        listener->hear(cue, &subject);
}

bool holds(LessonRule rule) {
    return listener != nullptr && listener->holds(rule);
}

bool hasReached(LessonMark mark) {
    return listener != nullptr && listener->hasReached(mark);
}

} // namespace game::lessons
