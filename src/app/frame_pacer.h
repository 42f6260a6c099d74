#pragma once

#include "engine/services/time.h"

#include <algorithm>
#include <chrono>

namespace app {

/// Keeps the game at its fixed number of steps a second, whatever the display's rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : nextStep_(start) {}

    Clock::time_point nextStep() const { return nextStep_; }

    /// How many steps to run now. Time lost in a long stall is not made up for.
    int takeSteps(Clock::time_point now) {
        nextStep_ = std::max(nextStep_, now - (mostSteps - 1) * step);
        int steps = 0;
        for (; nextStep_ <= now; nextStep_ += step)
            ++steps;
        return steps;
    }

private:
    static constexpr int mostSteps = 6;
    static constexpr Clock::duration step = Clock::duration(std::chrono::seconds(1)) / engine::Time::framesPerSecond;

    Clock::time_point nextStep_;
};

} // namespace app
