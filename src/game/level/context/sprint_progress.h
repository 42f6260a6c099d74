#pragma once

#include "engine/core/event.h"

namespace game {

/// What the sprint event may ask for on a day.
enum class SprintGoal { payingGuests, eatenOrders, tips, wonLevels, eatenDishes, takings, drinks, upgrades, seconds };

/// Where a level tells of each step towards a sprint goal. The sprint event (`ActivityChongciManager`) listens and
/// counts the steps towards today's goal while it is open.
class SprintProgress {
public:
    static inline constinit engine::Event<SprintGoal, int> made;
};

} // namespace game
