#pragma once

#include "engine/objects/component.h"
#include "game/tutorials/lesson_script.h"

#include <map>
#include <optional>

namespace game {

/// A lesson as the game's cues and the hooks below see it. One component may play several scripts, as the food truck's
/// does with its tips.
class LessonComponent : public engine::Component {
public:
    /// The component that plays a lesson; none while its scene is not loaded.
    static LessonComponent* of(Lesson lesson);

    /// Begins the section in which the lesson's counter stands.
    virtual void beginSection(Lesson lesson) = 0;
    virtual void nextStep(Lesson lesson) = 0;
    virtual void backStep(Lesson lesson) = 0;
    /// Ends the current step after a pause in which the player can enjoy what happened.
    virtual void nextStepAfterPause(Lesson lesson) { nextStep(lesson); }
    /// A section of `lesson` begins at the start of this level, the lesson's counter standing where it is.
    virtual bool beginsAtLevel(Lesson /*lesson*/, int /*level*/) const { return false; }
    /// A section of `lesson` begins as this screen opens, the lesson's counter standing where it is.
    virtual bool beginsOnScreen(Lesson /*lesson*/, LessonScreen /*screen*/) const { return false; }
    /// This screen has opened, or with none a level: a section of `lesson` that begins there and was left in its
    /// middle, where it may not take up again, counts as done.
    virtual void forgetLeftSections(Lesson /*lesson*/, std::optional<LessonScreen> /*screen*/) {}
    /// While this component plays `lesson` or waits to: whether the lesson holds the rule.
    virtual bool holds(Lesson /*lesson*/, LessonRule /*rule*/) const { return false; }
    /// Whether `lesson` has come as far as its step with this mark; nullopt if it has no such mark.
    virtual std::optional<bool> hasReached(Lesson /*lesson*/, LessonMark /*mark*/) const { return std::nullopt; }
    /// Something happened in the game, while this component plays `lesson` or not. Says whether the lesson took it.
    virtual bool hear(Lesson /*lesson*/, Cue /*cue*/, engine::Object* /*subject*/) { return false; }

    void setTarget(LessonTarget name, engine::Object& object);

protected:
    /// Makes the hooks of `lesson` reach this component for as long as it lives.
    void play(Lesson lesson);
    /// The object last handed over under this name; none if it is gone.
    engine::Object* target(LessonTarget name) const;

private:
    std::map<LessonTarget, engine::Handle<engine::Object>> targets_;
};

namespace lessons {

/// The lesson's counter, whether it is running or not.
int step(Lesson lesson);

} // namespace lessons
} // namespace game
