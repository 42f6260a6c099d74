/*
 * Shapes movement over time, either by a named easing or by a smooth line through points, and
 * reads both from scene values. Outside their range both hold their end values, so a caller may
 * pass a time before the start or past the end.
 */
#include "engine/animation/ease.h"

#include "engine/animation/rig.h"
#include "engine/scenes/schema.h"

#include <numbers>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Dips below 0 before it rises to 1: at t = 0.5 it gives about -0.088.
float back(float t) {
    constexpr float overshoot = 1.70158F;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// One fall and three ever smaller hops, all under the same gravity.
float bounce(float t) {
    const float x = t * 2.75F;
    // A parabola that is lowest at peakTime. hop(1.5, 0.25) is 1 at x = 1 and x = 2 and 0.75
    // between them, so the pieces join without a jump.
    const auto hop = [x](float peakTime, float height) { return (x - peakTime) * (x - peakTime) + 1 - height; };
    return x < 1 ? x * x : x < 2 ? hop(1.5F, 0.25F) : x < 2.5F ? hop(2.25F, 0.0625F) : hop(2.625F, 0.015625F);
}

} // namespace

float eased(Ease ease, float t) {
    // Makes the ends exact, which not all formulas do: inExpo would start at 2^-10. It is also
    // what lets step reach 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::linear: return t;
    case Ease::step: return 0;
    case Ease::inQuad: return t * t;
    case Ease::outQuad: return 1 - left * left;
    case Ease::inOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::outCubic: return 1 - left * left * left;
    case Ease::inSine: return 1 - std::cos(t * pi / 2);
    case Ease::outSine: return std::sin(t * pi / 2);
    case Ease::inOutSine: return (1 - std::cos(t * pi)) / 2;
    case Ease::inExpo: return std::exp2(-10 * left);
    case Ease::outExpo: return 1 - std::exp2(-10 * t);
    case Ease::inBack: return back(t);
    case Ease::outBack: return 1 - back(left);
    case Ease::outElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
    case Ease::outBounce: return bounce(t);
    }
    return t;
}

/// The harmonic mean of the slopes on both sides, which keeps a rising line rising.
float Curve::slopeAt(std::size_t index) const {
    // Neighbouring points need different x values, as their distance is the divisor.
    const auto slopeAfter = [this](std::size_t i) {
        return (points_[i + 1].y - points_[i].y) / (points_[i + 1].x - points_[i].x);
    };
    if (index == 0 || index + 1 == points_.size())
        return slopeAfter(index == 0 ? 0 : index - 1);
    const float before = slopeAfter(index - 1);
    const float after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or beside a flat stretch the slope is 0, so the
    // line does not swing past the point.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::operator()(float x) const {
    // The search relies on points in rising order of x.
    const auto next = std::ranges::upper_bound(points_, x, {}, &Vec2::x);
    if (next == points_.begin() || next == points_.end())
        return next == points_.begin() ? points_.front().y : points_.back().y;
    const auto index = static_cast<std::size_t>(next - points_.begin());
    const Vec2 from = points_[index - 1];
    const float width = next->x - from.x;
    const float t = (x - from.x) / width;
    // A cubic Hermite piece: the second term bends the line to the slopes and vanishes at t = 0
    // and t = 1, so each point is met exactly.
    return mix(from.y, next->y, t * t * (3 - 2 * t)) +
           width * t * (1 - t) * ((1 - t) * slopeAt(index - 1) - t * slopeAt(index));
}

void read(const FieldValue& value, Ease& out) {
    // The choice is cast straight to Ease, so the names must keep the order of the enum.
    out = static_cast<Ease>(
        value.choice({"linear", "step", "inQuad", "outQuad", "inOutQuad", "outCubic", "inSine", "outSine", "inOutSine",
                      "inExpo", "outExpo", "inBack", "outBack", "outElastic", "outBounce"}));
}

void read(const FieldValue& value, Curve& out) {
    out = Curve(readKeys(value));
}

} // namespace engine
