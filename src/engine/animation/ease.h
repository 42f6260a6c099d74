#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

class FieldValue;

enum class Ease {
    linear,
    step,
    inQuad,
    outQuad,
    inOutQuad,
    outCubic,
    inSine,
    outSine,
    inOutSine,
    inExpo,
    outExpo,
    inBack,
    outBack,
    outElastic,
    outBounce
};

/// The share of the way that is covered after the share t of the time.
float eased(Ease ease, float t);

/// A smooth line through some points that never overshoots them; a scene writes it as "0:0 0.3:0.8 1:1".
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Vec2> points) : points_(std::move(points)) {}

    float operator()(float x) const;

private:
    float slopeAt(std::size_t index) const;

    std::vector<Vec2> points_{{0, 0}, {1, 1}};
};

void read(const FieldValue& value, Ease& out);
void read(const FieldValue& value, Curve& out);

} // namespace engine
