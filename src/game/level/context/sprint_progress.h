#pragma once

#include "engine/core/event.h"
#include "engine/services/date_time.h"

namespace game {

/// What the sprint event may ask for on a day.
enum class SprintGoal { payingGuests, eatenOrders, tips, wonLevels, eatenDishes, takings, drinks, upgrades, seconds };

/// What the lower folders tell the sprint event and read of it: each step towards a goal that a level makes, each
/// upgrade that the player buys, and the time left today. The sprint (`ActivityChongciManager`) derives from it,
/// listens, and counts the steps towards today's goal while it is open.
class SprintProgress {
public:
    static inline constinit engine::Event<SprintGoal, int> made;
    /// A restaurant's kitchen or decoration has gone up a level.
    static inline engine::Event<> upgradeBought;
    /// The time left today.
    static inline engine::TimeSpan activityTime;
};

} // namespace game
