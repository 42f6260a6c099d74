/*
 * Reads the clock values kept in the runtime and derives the frame's game time from the current
 * scale.
 */
#include "engine/services/time.h"

#include "engine/runtime.h"

namespace engine {

float Time::delta() {
    return frameSeconds * scale();
}

double Time::elapsed() {
    return runtime().elapsed;
}

std::int64_t Time::frame() {
    return runtime().frame;
}

float Time::scale() {
    return runtime().timeScale;
}

void Time::setScale(float scale) {
    // Time can stand still but not run backwards.
    runtime().timeScale = std::max(scale, 0.0F);
}

} // namespace engine
