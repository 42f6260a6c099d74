#pragma once

#include "game/tutorials/lesson_hooks.h"

/// The steps of the lobby lesson that wait for something on the restaurant screen.
namespace game::lobby_lesson {

inline constexpr int enterRestaurant = 1;
inline constexpr int openKitchen = 20;
inline constexpr int upgradeKitchenItem = 21;
inline constexpr int closeKitchen = 22;
inline constexpr int openTasks = 25;
inline constexpr int claimTask = 26;
inline constexpr int closeTasks = 27;
inline constexpr int openDecorations = 28;
inline constexpr int switchToDecorations = 29;
inline constexpr int upgradeDecoration = 30;
inline constexpr int openWaiters = 44;
inline constexpr int hireWaiter = 45;

/// The player has come as far as this step, or has no lessons.
inline bool hasReached(int step) {
    return lessons::step(Lesson::lobby) >= step;
}

} // namespace game::lobby_lesson
