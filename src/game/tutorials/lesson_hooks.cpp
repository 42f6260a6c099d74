/*
 * Turns calls from the game into moves of a lesson by finding its loaded component and passing
 * them on. Hooks that move a step first test that a lesson runs, that it belongs here and, where
 * numbers are given, that the counter stands on one of them. The section starters first settle
 * sections left halfway, then ask the component whether one is due.
 */
#include "game/tutorials/lesson_hooks.h"

#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/tutorials/lesson_component.h"

#include <algorithm>
#include <array>

namespace game::lessons {
namespace {

/// A restaurant's lesson only counts in its own restaurant.
bool isHere(Lesson lesson) {
    return lesson == Lesson::lobby || lesson == ofSelectedRestaurant();
}

LessonComponent* runningComponent(Lesson lesson) {
    return running() && isHere(lesson) ? LessonComponent::of(lesson) : nullptr;
}

bool begin(Lesson lesson) {
    LessonComponent* component = LessonComponent::of(lesson);
    if (component != nullptr) {
        component->beginSection(lesson);
    }
    return component != nullptr;
}

/// A section of the lobby lesson begins on the screen that has just opened.
bool isDueOn(LessonScreen screen) {
    LessonComponent* component = LessonComponent::of(Lesson::lobby);
    if (component == nullptr)
        return false;
    // This may move the counter, so it comes before the question below: left at 5 in a section
    // from 3 with an end of 8, the counter becomes 8, where another section may be due.
    component->forgetLeftSections(Lesson::lobby, screen);
    return component->beginsOnScreen(Lesson::lobby, screen);
}

/// The level that has just begun carries a section of its restaurant's lesson.
bool isDueHere() {
    const Lesson lesson = ofSelectedRestaurant();
    const LessonComponent* component = LessonComponent::of(lesson);
    return component != nullptr && component->beginsAtLevel(lesson, GameBean::select_level);
}

} // namespace

int step(Lesson lesson) {
    return GuideManange::counterOf(lesson);
}

bool at(Lesson lesson, Steps steps) {
    return running() && isHere(lesson) && std::ranges::count(steps, step(lesson)) > 0;
}

void next(Lesson lesson) {
    if (LessonComponent* component = runningComponent(lesson)) {
        component->nextStep(lesson);
    }
}

bool next(Lesson lesson, Steps steps) {
    // Taken before the step ends, because next() moves the counter and the same test could then
    // fail.
    const bool isWaiting = at(lesson, steps);
    if (isWaiting) {
        next(lesson);
    }
    return isWaiting;
}

bool next(Lesson lesson, Steps steps, LessonTarget target, engine::Object& object) {
    // The object goes over first, since the following step may look for it as soon as it starts.
    if (at(lesson, steps)) {
        setTarget(lesson, target, object);
    }
    return next(lesson, steps);
}

void back(Lesson lesson) {
    if (LessonComponent* component = runningComponent(lesson)) {
        component->backStep(lesson);
    }
}

void back(Lesson lesson, Steps steps) {
    if (at(lesson, steps)) {
        back(lesson);
    }
}

void setTarget(Lesson lesson, LessonTarget target, engine::Object& object) {
    if (LessonComponent* component = LessonComponent::of(lesson)) {
        component->setTarget(target, object);
    }
}

void lobbyOpened() {
    // A section broken off earlier may have left the flag set; beginSection raises it again if one
    // is due.
    GuideManange::isDoGuide = false;
    if (isDueOn(LessonScreen::town)) {
        begin(Lesson::lobby);
    }
}

void restaurantScreenOpened() {
    if (isDueOn(LessonScreen::restaurant)) {
        begin(Lesson::lobby);
    }
}

bool levelOpened() {
    // Sections left halfway are settled in activity mode too, although none begins there.
    if (LessonComponent* component = LessonComponent::of(ofSelectedRestaurant())) {
        component->forgetLeftSections(ofSelectedRestaurant(), std::nullopt);
    }
    return !ChallengeState::isPlayActivityMode && isDueHere() && begin(ofSelectedRestaurant());
}

} // namespace game::lessons
