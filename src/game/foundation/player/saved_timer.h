#pragma once

#include "engine/services/date_time.h"

namespace game {

/// Something of the player's state that ends at a saved time, on the device clock or the game clock: a cool-down, an
/// offer, a payout or an upgrade. Every countdown of the game reads its time from one of these.
///
/// Either clock may be set ahead and back. A timer that was started while its clock was ahead would, once the clock is
/// back, wait for the clock and show more time than it lasts; its end is then brought in, and saved, so that it runs
/// its own length at most.
class SavedTimer {
public:
    using Clock = engine::DateTime (*)();
    using Save = void (*)();
    /// The end falls on the midnight after its length has run, or sooner.
    enum class Ends { afterItsLength, atMidnight };

    SavedTimer(engine::DateTime& end, engine::TimeSpan length, Clock clock, Save save, Ends ends = Ends::afterItsLength)
        : end_(&end), length_(length), clock_(clock), save_(save), ends_(ends) {}

    /// The time still to run; none or less once it is over.
    engine::TimeSpan left() const;
    bool isRunning() const { return left() > engine::TimeSpan{}; }
    /// Sets the end a whole length from now. The caller saves.
    void restart() const { *end_ = latestEnd(clock_()); }

private:
    engine::DateTime latestEnd(engine::DateTime now) const;

    engine::DateTime* end_;
    engine::TimeSpan length_;
    Clock clock_;
    Save save_;
    Ends ends_;
};

} // namespace game
