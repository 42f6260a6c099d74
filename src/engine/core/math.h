#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point, offset or size in canvas units.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::sqrt(x * x + y * y); }
};

/// The canvas has its origin in the centre and y up. World points are points of the canvas.
inline constexpr Vec2 canvasSize{1334, 750};

/// Canvas units in one world unit.
inline constexpr float worldUnit = 75;

/// Converts between world points and pixels of a canvas-sized window, counted from its top left.
constexpr Vec2 worldToScreen(Vec2 point) {
    return {point.x + canvasSize.x / 2, canvasSize.y / 2 - point.y};
}
constexpr Vec2 screenToWorld(Vec2 pixel) {
    return {pixel.x - canvasSize.x / 2, canvasSize.y / 2 - pixel.y};
}

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    /// The point at the given shares of the width and the height.
    constexpr Vec2 at(Vec2 share) const { return min + size() * share; }
    constexpr bool empty() const { return min.x >= max.x || min.y >= max.y; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    /// The smallest rectangle around both.
    constexpr Rect joined(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
};

inline constexpr Rect canvasRect{-canvasSize / 2, canvasSize / 2};

/// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color white() { return {}; }
    static constexpr Color black(float alpha = 1) { return {0, 0, 0, alpha}; }
};

constexpr float mix(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

inline constexpr float radiansPerDegree = 3.14159265F / 180;

/// The unit vector at an angle, in degrees anticlockwise from the x axis.
inline Vec2 direction(float degrees) {
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

/// A map from one object's space into another's.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : direction(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }
    constexpr Vec2 offset(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + offset(point); }
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.offset(inner.xAxis), outer.offset(inner.yAxis), outer(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens space has no inverse; then only its translation is undone.
    constexpr Affine inverse() const {
        const float d = determinant();
        Affine result;
        if (d != 0)
            result = {Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
        result.origin = -result.offset(origin);
        return result;
    }
    /// The upright box around the image of a rectangle.
    Rect bounds(const Rect& rect) const {
        const Vec2 half = rect.size() / 2;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 centre = (*this)(rect.centre());
        return {centre - reach, centre + reach};
    }
};

} // namespace engine
