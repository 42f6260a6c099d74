#pragma once

#include "engine/objects/component.h"
#include "engine/services/date_time.h"
#include "game/offers/event_state.h"

#include <vector>

namespace game {

/// What a day of the sprint event counts.
enum class SprintGoal { payingGuests, eatenOrders, tips, wonLevels, eatenDishes, takings, drinks, upgrades, seconds };

/// One day's goal in the sprint event.
struct ChongCiData {
    SprintGoal type = SprintGoal::payingGuests;
};

/// The sprint ("chongci") event: one goal a day, with three reward boxes along the way.
class ActivityChongciManager : public engine::Component {
public:
    static inline EventState isOpenChongci = EventState::closed;
    /// The goals, by day.
    static inline std::vector<ChongCiData> chongciData;
    /// The day of the event, from 0.
    static inline int progress_chongci = 0;
    /// Today's progress.
    static inline int progress_num = 0;
    /// The time left today.
    static inline engine::TimeSpan activityTime;

    /// Adds to today's progress if the event is open and today's goal is of this type.
    static void updateChongciProgress(SprintGoal type, int value);
};

} // namespace game
