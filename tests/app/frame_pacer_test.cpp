/*
 * Walks a pacer through ten simulated seconds at each display rate, then one long gap, on a clock
 * the test moves itself.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyStepsASecondOnAnyDisplayAndDropsALongStall) {
    for (const int displayRate : {24, 60, 75, 144}) {
        FramePacer::Clock::time_point now;
        FramePacer pacer(now);
        int steps = 0;
        for (int frame = 0; frame < 10 * displayRate; ++frame)
            steps += pacer.takeSteps(now += 1'000'000us / displayRate);
        // Whole microseconds lose a little: at 144 a second, 1440 frames of 6944us make 9.99936s.
        EXPECT_NEAR(steps, 600, 1) << displayRate;
        EXPECT_EQ(pacer.takeSteps(now += 1h), 6);
        EXPECT_GT(pacer.nextStep(), now);
    }
}

} // namespace
} // namespace app
