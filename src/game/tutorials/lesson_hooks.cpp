#include "game/tutorials/lesson_hooks.h"

#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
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
    {Lesson::truck, 4, 31},
    {Lesson::truck, 8, 39},
    {Lesson::truck, 13, 42},
    {Lesson::truck, 16, 43},
    {Lesson::truck, 23, 46},
});

constexpr int firstCookingStep = 5;
constexpr int firstCoinBagStep = 14;
constexpr int burntFoodDropStep = 1;
constexpr int coinBagsThatFillTheCounter = 4;

/// A restaurant's lesson and its tips only count in their own restaurant.
bool isHere(Lesson lesson) {
    const bool isTip = lesson == Lesson::burntTip || lesson == Lesson::goldTip;
    return lesson == Lesson::lobby || (isTip ? Lesson::truck : lesson) == ofSelectedRestaurant();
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

/// A section of the lobby lesson begins on the screen that has just opened.
bool isDueOn(LessonScreen screen) {
    LessonComponent* component = LessonComponent::of(Lesson::lobby);
    if (component == nullptr)
        return false;
    component->forgetLeftSections(Lesson::lobby, screen);
    return component->beginsOnScreen(Lesson::lobby, screen);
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
    if (isDueOn(LessonScreen::town)) {
        begin(Lesson::lobby);
    }
}

void restaurantScreenOpened() {
    if (isDueOn(LessonScreen::restaurant)) {
        begin(Lesson::lobby);
    }
}

void truckKitchenOpened() {
    // The section is written for the first level's orders, and a challenge has others.
    if (!ChallengeState::isPlayActivityMode && step(Lesson::truck) == firstCookingStep) {
        begin(Lesson::truck);
    }
}

bool levelOpened() {
    skipAbandoned(32, 38);
    skipAbandoned(40, 41);
    return !ChallengeState::isPlayActivityMode &&
           (isDueHere() || std::ranges::any_of(levelSections, [](const auto& section) { return isDue(section); })) &&
           begin(ofSelectedRestaurant());
}

void foodBurnt(engine::Object& item) {
    if (!ChallengeState::isPlayActivityMode && step(Lesson::burntTip) == 0) {
        setTarget(Lesson::burntTip, LessonTarget::burntFood, item);
        begin(Lesson::burntTip);
    }
}

bool burntFoodPressed() {
    return next(Lesson::burntTip, {0});
}

void burntFoodReleased(bool inBin) {
    if (inBin) {
        next(Lesson::burntTip, {burntFoodDropStep});
    } else {
        back(Lesson::burntTip, {burntFoodDropStep});
    }
}

void coinBagsWaiting(int count) {
    if (count == coinBagsThatFillTheCounter && step(Lesson::goldTip) == 0) {
        begin(Lesson::goldTip);
    }
}

void coinBagCollected() {
    LessonComponent* truck = runningComponent(Lesson::truck);
    if (truck != nullptr && step(Lesson::truck) == firstCoinBagStep) {
        truck->nextStepAfterPause(Lesson::truck);
    }
    next(Lesson::goldTip, {0});
}

} // namespace game::lessons
