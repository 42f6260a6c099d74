#include "game/tutorials/lesson_component.h"

#include "engine/objects/object.h"

#include <algorithm>

namespace game {
namespace {

std::map<Lesson, engine::Handle<LessonComponent>> players;

/// Begins the section that the screen or level that has just opened carries, if any, and says whether it did.
bool beginOnOpening(Cue cue) {
    switch (cue) {
    case Cue::townOpened: lessons::lobbyOpened(); return false;
    case Cue::restaurantScreenReady: lessons::restaurantScreenOpened(); return false;
    case Cue::playBegins: return lessons::levelOpened();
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

} // namespace game
