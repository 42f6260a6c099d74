#pragma once

#include "engine/core/math.h"
#include "platform/video/bitmap.h"

#include <vector>

namespace platform {

/// Where a sheet has any ink at all. A clear pixel costs as much to draw as any other, and pictures that stack share
/// frames which some of them leave almost empty.
class InkMap {
public:
    explicit InkMap(const Bitmap& bitmap);

    /// The rectangle of pixels without its clear margins; empty if all of it is clear.
    engine::Rect trimmed(const engine::Rect& area) const;

private:
    bool hasInk(int left, int top, int right, int bottom) const;
    int& sum(int column, int row) { return sums_[row * (columns_ + 1) + column]; }
    int sum(int column, int row) const { return sums_[row * (columns_ + 1) + column]; }

    int columns_;
    int rows_;
    /// For each corner of the grid, the inked cells above and to the left of it.
    std::vector<int> sums_;
};

} // namespace platform
