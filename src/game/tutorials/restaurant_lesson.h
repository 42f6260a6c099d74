#pragma once

#include "game/tutorials/lesson_engine.h"

namespace game {

/// A lesson that is played inside a level. It gives up when the level ends or its customer would refuse the dish.
class RestaurantLesson : public LessonEngine {
public:
    /// Nothing begins once the level is over, so that a tip is kept for a time when it can be followed.
    void beginSection(Lesson lesson) override;

protected:
    bool allows(const LessonStep& step) const override;
    /// A section is written for the campaign's orders, and a challenge has others.
    bool mayBeginOnCue(const LessonSection& section) const override;
};

} // namespace game
