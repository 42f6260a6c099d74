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
    /// Whether any square that the box touches is marked.
    bool touches(const engine::Rect& box) const;
    /// Whether all of them are.
    bool covers(const engine::Rect& box) const;
    /// The share of the window marked.
    float share() const;
    /// Rectangles of pixels that do not overlap and hold the marked squares, at most so many: where there would be
    /// more, they are found on a grid of larger squares.
    std::vector<engine::Rect> rects(std::size_t most) const;

private:
    /// Calls the visitor with the index of each square that the box touches, while it answers true. False if it
    /// answered false, or if the box touches no square.
    template <class Visit>
    bool eachCell(const engine::Rect& box, const Visit& visit) const;

    /// The marked squares as rectangles, on a grid whose squares each take so many squares a side.
    std::vector<engine::Rect> runs(int scale) const;

    int columns_ = 0;
    int rows_ = 0;
    engine::Vec2 window_;
    std::vector<bool> marked_;
};

} // namespace platform
