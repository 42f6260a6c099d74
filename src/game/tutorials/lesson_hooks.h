#pragma once

#include "game/foundation/lessons/lesson_cues.h"

#include <initializer_list>

namespace game {

/// The screens, out of a level, on which a section of the lobby lesson may begin.
enum class LessonScreen {
    /// The town, as it opens.
    town,
    /// The screen of a restaurant, with its levels, upgrades, tasks and waiters.
    restaurant,
};

/// How the game drives the lessons, which never watch it themselves.
///
/// Every hook tests for itself that its lesson is loaded, is running and, for a restaurant's lesson,
/// belongs to the selected restaurant, so a call needs no `if` around it.
namespace lessons {

using Steps = std::initializer_list<int>;

/// The lesson's counter, whether it is running or not.
int step(Lesson lesson);
/// The lesson is running and waits at one of these steps.
bool at(Lesson lesson, Steps steps);

/// Ends the current step, whichever it is.
void next(Lesson lesson);
/// Ends the current step if it is one of these, and says whether it was.
bool next(Lesson lesson, Steps steps);
/// The same, first handing over the object that the following step points at.
bool next(Lesson lesson, Steps steps, LessonTarget target, engine::Object& object);

/// Takes a step back after a drag that missed, whichever step it is.
void back(Lesson lesson);
/// Takes a step back if the current step is one of these.
void back(Lesson lesson, Steps steps);

/// Hands an object to the lesson if it is loaded, running or not.
void setTarget(Lesson lesson, LessonTarget target, engine::Object& object);

// Section starters.

/// The lobby has opened: forgets an abandoned section and greets a new player.
void lobbyOpened();
/// The restaurant screen has opened: begins the lobby lesson's section that is due, if any.
void restaurantScreenOpened();
/// The target banner has faded: counts a section left in its middle as done, begins the section that this level
/// carries, and says whether it has one.
bool levelOpened();

} // namespace lessons
} // namespace game
