/*
 * Answers how much of an area holds ink without looking at its pixels again. The constructor
 * reduces the bitmap to cells and sums them from the top left corner, so hasInk can test a block
 * of cells of any size with four lookups, and trimmed moves each side inwards until it meets ink.
 */
#include "platform/video/ink_map.h"

namespace platform {
namespace {

constexpr int cellPixels = 4;

int cellAt(float pixel, int cells) {
    // The upper limit is cells itself, since this names a corner of the grid, not a cell.
    return std::clamp(static_cast<int>(pixel) / cellPixels, 0, cells);
}

} // namespace

InkMap::InkMap(const Bitmap& bitmap)
    : columns_(bitmap.width() / cellPixels + 1), rows_(bitmap.height() / cellPixels + 1),
      sums_(static_cast<std::size_t>(columns_ + 1) * (rows_ + 1)) {
    // First a 1 for each inked cell, stored one column and row further on, so that column 0 and
    // row 0 stay zero for the sums.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; const Bitmap::Pixel& pixel : bitmap.row(y))
            sum(x++ / cellPixels + 1, y / cellPixels + 1) |= pixel.alpha > 0 ? 1 : 0;
    for (int row = 1; row <= rows_; ++row)
        for (int column = 1; column <= columns_; ++column)
            sum(column, row) += sum(column - 1, row) + sum(column, row - 1) - sum(column - 1, row - 1);
}

engine::Rect InkMap::trimmed(const engine::Rect& area) const {
    int left = cellAt(area.min.x, columns_);
    int top = cellAt(area.min.y, rows_);
    // One cell further, so that a partly covered cell counts: an edge at pixel 9 gives corner 3,
    // which is pixel 12.
    int right = cellAt(area.max.x + cellPixels, columns_);
    int bottom = cellAt(area.max.y + cellPixels, rows_);
    if (!hasInk(left, top, right, bottom))
        return {};
    // The test above found ink, so these loops stop before the sides meet.
    while (!hasInk(left, top, left + 1, bottom))
        ++left;
    while (!hasInk(right - 1, top, right, bottom))
        --right;
    while (!hasInk(left, top, right, top + 1))
        ++top;
    while (!hasInk(left, bottom - 1, right, bottom))
        --bottom;
    // Filtering spreads the ink by up to a pixel.
    const auto corner = [](int column, int row, int spread) {
        return engine::Vec2{static_cast<float>(column * cellPixels + spread),
                            static_cast<float>(row * cellPixels + spread)};
    };
    return area.intersection({corner(left, top, -1), corner(right, bottom, 1)});
}

bool InkMap::hasInk(int left, int top, int right, int bottom) const {
    return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top) > 0;
}

} // namespace platform
