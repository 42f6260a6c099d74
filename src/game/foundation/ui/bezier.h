#pragma once

#include "engine/core/math.h"

namespace game {

/// The cubic curve that reward icons fly along.
struct Bezier {
    /// From `p0` at 0 to `p3` at 1.
    constexpr engine::Vec2 GetPointAtTime(float t) const {
        const float u = 1 - t;
        return p0 * (u * u * u) + (p0 + p1) * (3 * u * u * t) + (p3 + p2) * (3 * u * t * t) + p3 * (t * t * t);
    }

    engine::Vec2 p0;
    engine::Vec2 p1; ///< The first control point, as an offset from `p0`.
    engine::Vec2 p2; ///< The second, as an offset from `p3`.
    engine::Vec2 p3;
};

} // namespace game
