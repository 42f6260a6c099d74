#pragma once

#include "game/prelude.h"

namespace game {

/// What the lobby reads of the sprint event and tells it: the time left today, and each upgrade that the player
/// buys, which may be the day's goal. The sprint (`ActivityChongciManager`) derives from it.
class SprintProgress {
public:
    /// The time left today.
    static inline TimeSpan activityTime;
    /// A restaurant's kitchen or decoration has gone up a level.
    static inline Event<> upgradeBought;
};

} // namespace game
