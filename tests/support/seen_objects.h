#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A shown object as the driver's `tree` reports it, in pixels of the window from its top left.
struct Seen {
    std::string path;
    engine::Rect box;
    /// Whether it draws a picture or a text, and so can be covered or cover something.
    bool draws = false;
    /// Whether it has handlers of its own.
    bool pressable = false;
    /// Where a press now reaches it.
    std::optional<engine::Vec2> point;

    /// At or below an object whose path ends with `part`, such as "shop1/payout".
    bool isUnder(std::string_view part) const;
};

/// Every shown object, in drawing order.
std::vector<Seen> seenObjects();
/// Those of `all` that draw something at or below `part`.
std::vector<Seen> drawnUnder(const std::vector<Seen>& all, std::string_view part);
/// Whether two boxes share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b);

} // namespace test
