#pragma once

#include <cstdint>

namespace engine {

/// Frames and game time.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float frameSeconds = 1.0F / framesPerSecond;

    /// The game time that this frame takes: a sixtieth of a second times the scale.
    static float delta();
    /// Seconds of game time since the start.
    static double elapsed();
    static std::int64_t frame();

    static float scale();
    static void setScale(float scale);
};

} // namespace engine
