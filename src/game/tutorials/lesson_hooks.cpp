#include "game/tutorials/lesson_hooks.h"

#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "game/offers/challenge/activity_mananger.h"
#include "game/tutorials/lesson_component.h"

#include <algorithm>
#include <array>

namespace game::lessons {
namespace {

/// A section of a restaurant's lesson: the level that carries it and the step it begins with.
struct LevelSection {
    Lesson lesson;
    int level;
    int firstStep;
};

constexpr auto levelSections = std::to_array<LevelSection>({
    {Lesson::iceCream, 0, 0},
    {Lesson::iceCream, 3, 10},
    {Lesson::iceCream, 8, 15},
    {Lesson::iceCream, 14, 21},
    {Lesson::thai, 0, 0},
    {Lesson::thai, 6, 2},
    {Lesson::thai, 10, 10},
    {Lesson::thai, 12, 14},
    {Lesson::thai, 18, 19},
});

/// A section of the lobby lesson: the food truck's level that must be won first and the step it begins with.
struct ScreenSection {
    int wonLevel;
    int firstStep;
    /// It begins only on the food truck's own screen, whose cards it points at.
    bool isAboutTruck;
};

constexpr int hireWaiterStep = 44;
constexpr auto screenSections =
    std::to_array<ScreenSection>({{0, 20, true}, {0, 23, true}, {1, 25, false}, {19, hireWaiterStep, false}});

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

/// A section of the shared counter that was left between `first` and `last` counts as done.
void skipAbandoned(int first, int last) {
    if (GuideManange::guideIndex >= first && GuideManange::guideIndex <= last) {
        GuideManange::guideIndex = last + 1;
    }
}

bool isDue(const ScreenSection& section) {
    if (step(Lesson::lobby) != section.firstStep || GameBean::getShopBean(0).level_stars.at(section.wonLevel) == 0) {
        return false;
    }
    if (section.isAboutTruck && ofSelectedRestaurant() != Lesson::truck) {
        return false;
    }
    // On a screen whose next waiter is still locked the lesson would point at a button that does nothing.
    const ShopBean& here = GameBean::getShopBean();
    return section.firstStep != hireWaiterStep || (!here.isWaiterHaveNumMax() && here.isUnlockProgress());
}

/// The level that has just begun carries a section of its restaurant's lesson.
bool isDueHere() {
    const Lesson lesson = ofSelectedRestaurant();
    const LessonComponent* component = LessonComponent::of(lesson);
    return component != nullptr && component->beginsAtLevel(lesson, GameBean::select_level);
}

bool isDue(const LevelSection& section) {
    return isHere(section.lesson) && section.level == GameBean::select_level &&
           section.firstStep == step(section.lesson);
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
    const bool isWaiting = at(lesson, steps);
    if (isWaiting) {
        next(lesson);
    }
    return isWaiting;
}

bool next(Lesson lesson, Steps steps, LessonTarget target, engine::Object& object) {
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
    GuideManange::isDoGuide = false;
    if (step(Lesson::lobby) == 0) {
        begin(Lesson::lobby);
    }
}

void restaurantScreenOpened() {
    skipAbandoned(26, 30);
    if (std::ranges::any_of(screenSections, [](const auto& section) { return isDue(section); })) {
        begin(Lesson::lobby);
    }
}

bool levelOpened() {
    if (LessonComponent* component = LessonComponent::of(ofSelectedRestaurant())) {
        component->forgetLeftSections(ofSelectedRestaurant());
    }
    return !ActivityMananger::isPlayActivityMode &&
           (isDueHere() || std::ranges::any_of(levelSections, [](const auto& section) { return isDue(section); })) &&
           begin(ofSelectedRestaurant());
}

} // namespace game::lessons
