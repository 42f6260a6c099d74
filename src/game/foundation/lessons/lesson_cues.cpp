/*
 * Forwards the game's cues and questions to a single listener and hands its answers back. Before
 * `listen` has run, cues and questions answer false and targets are dropped without being kept for
 * later.
 */
#include "game/foundation/lessons/lesson_cues.h"

#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"

namespace game::lessons {
namespace {

// Not owned: the listener has to outlive its use here, and a second `listen` replaces the first.
Listener* listener = nullptr;
Resumption resumption = nullptr;

} // namespace

bool running() {
    return GuideManange::isDoGuide;
}

Lesson ofSelectedRestaurant() {
    // Relies on the restaurants leading the enum in their own order: chapter 1 gives `barbecue`.
    return static_cast<Lesson>(GameBean::select_chapter);
}

void listen(Listener& heard) {
    listener = &heard;
}

void resumeSavesWith(Resumption rule) {
    resumption = rule;
}

int resumedStep(Lesson lesson, int saved) {
    return resumption != nullptr ? resumption(lesson, saved) : saved;
}

bool raise(Cue cue) {
    return listener != nullptr && listener->hear(cue, nullptr);
}

bool raise(Cue cue, engine::Object& subject) {
    return listener != nullptr && listener->hear(cue, &subject);
}

void setTarget(LessonTarget target, engine::Object& object) {
    if (listener != nullptr)
        listener->setTarget(target, object);
}

bool holds(LessonRule rule) {
    return listener != nullptr && listener->holds(rule);
}

bool hasReached(LessonMark mark) {
    return listener != nullptr && listener->hasReached(mark);
}

} // namespace game::lessons
