#include "game/tutorials/lesson_component.h"

#include "engine/objects/object.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"

#include <algorithm>

namespace game {
namespace {

std::map<Lesson, engine::Handle<LessonComponent>> players;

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
    component->forgetLeftSections(Lesson::lobby, screen);
    return component->beginsOnScreen(Lesson::lobby, screen);
}

/// The level that has just begun carries a section of its restaurant's lesson.
bool isDueHere() {
    const Lesson lesson = lessons::ofSelectedRestaurant();
    const LessonComponent* component = LessonComponent::of(lesson);
    return component != nullptr && component->beginsAtLevel(lesson, GameBean::select_level);
}

/// The town has opened: forgets an abandoned section and greets a new player.
void openTown() {
    GuideManange::isDoGuide = false;
    if (isDueOn(LessonScreen::town)) {
        begin(Lesson::lobby);
    }
}

/// The restaurant screen is set up: begins the lobby lesson's section that is due, if any.
void openRestaurantScreen() {
    if (isDueOn(LessonScreen::restaurant)) {
        begin(Lesson::lobby);
    }
}

/// The target banner has faded: counts a section left in its middle as done, begins the section that this level
/// carries, and says whether it has one.
bool beginPlay() {
    if (LessonComponent* component = LessonComponent::of(lessons::ofSelectedRestaurant())) {
        component->forgetLeftSections(lessons::ofSelectedRestaurant(), std::nullopt);
    }
    return !ChallengeState::isPlayActivityMode && isDueHere() && begin(lessons::ofSelectedRestaurant());
}

/// Begins the section that the screen or level that has just opened carries, if any, and says whether it did.
bool beginOnOpening(Cue cue) {
    switch (cue) {
    case Cue::townOpened: openTown(); return false;
    case Cue::restaurantScreenReady: openRestaurantScreen(); return false;
    case Cue::playBegins: return beginPlay();
    default: return false;
    }
}

/// Tells every lesson that is loaded what the game says.
class Ears final : public lessons::Listener {
    bool hear(Cue cue, engine::Object* subject) override {
        bool isTaken = beginOnOpening(cue);
        for (const auto& [lesson, player] : players) {
            if (player && player->hear(lesson, cue, subject))
                isTaken = true;
        }
        return isTaken;
    }

    bool holds(LessonRule rule) const override {
        return std::ranges::any_of(
            players, [rule](const auto& entry) { return entry.second && entry.second->holds(entry.first, rule); });
    }

    bool hasReached(LessonMark mark) const override {
        for (const auto& [lesson, player] : players) {
            if (const std::optional<bool> reached = player ? player->hasReached(lesson, mark) : std::nullopt)
                return *reached;
        }
        return false;
    }

    void setTarget(LessonTarget target, engine::Object& object) override {
        for (const auto& entry : players) {
            if (entry.second)
                entry.second->setTarget(target, object);
        }
    }
};

Ears ears;
const bool listening = (lessons::listen(ears), true);

} // namespace

LessonComponent* LessonComponent::of(Lesson lesson) {
    return players[lesson].get();
}

void LessonComponent::setTarget(LessonTarget name, engine::Object& object) {
    targets_[name] = &object;
}

void LessonComponent::play(Lesson lesson) {
    players[lesson] = this;
}

engine::Object* LessonComponent::target(LessonTarget name) const {
    const auto entry = targets_.find(name);
    return entry != targets_.end() ? entry->second.get() : nullptr;
}

namespace lessons {

int step(Lesson lesson) {
    return GuideManange::counterOf(lesson);
}

} // namespace lessons
} // namespace game
