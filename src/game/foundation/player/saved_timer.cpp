/*
 * Computes a saved timer's remaining time, first pulling in an end that lies later than a restart
 * at this moment would set.
 */
#include "game/foundation/player/saved_timer.h"

namespace game {

using engine::DateTime;
using engine::TimeSpan;

TimeSpan SavedTimer::left() const {
    const DateTime now = clock_();
    if (const DateTime latest = latestEnd(now); *end_ > latest) {
        *end_ = latest;
        save_();
    }
    return *end_ - now;
}

DateTime SavedTimer::latestEnd(DateTime now) const {
    const DateTime end = now + length_;
    // With a length of one day, a start at 15:00 on the 5th reaches 15:00 on the 6th and is cut
    // back to that day's first moment.
    return ends_ == Ends::atMidnight ? end.date() : end;
}

} // namespace game
