#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The `int` nearest to `value`.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of `int` instead of wrapping round.
constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

} // namespace game
