#pragma once

#include "engine/core/math.h"

#include <vector>

namespace platform {

/// The parts of a window that must be drawn again, on a grid of small squares.
class Damage {
public:
    /// Square sides in pixels: small enough to follow a moving hand, large enough to keep the rectangles few.
    static constexpr int cellPixels = 16;

    void reset(engine::Vec2 window);
    /// Marks the squares that the box touches.
    void add(const engine::Rect& box);
    /// The share of the window marked.
    float share() const;
    /// Rectangles of pixels that hold the marked squares, at most so many. Where there would be more, those that
    /// join with the fewest pixels not marked are joined; joined rectangles may overlap.
    std::vector<engine::Rect> rects(std::size_t most) const;

private:
    /// The marked squares as rectangles that do not overlap.
    std::vector<engine::Rect> runs() const;

    int columns_ = 0;
    int rows_ = 0;
    engine::Vec2 window_;
    std::vector<bool> marked_;
};

} // namespace platform
