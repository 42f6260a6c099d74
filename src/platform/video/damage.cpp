/*
 * Keeps one flag for each square of a grid laid over the window. reset must size the grid before
 * boxes mean anything, add sets flags, and touches and covers read them; these three walk a box
 * through eachCell, so they agree on which squares it takes in. rects then turns the flags into
 * rectangles, trying runs on coarser and coarser grids until the result is short enough.
 */
#include "platform/video/damage.h"

#include <cmath>

namespace platform {

void Damage::reset(engine::Vec2 window) {
    window_ = window;
    // Rounded up, so that a partial square at the far edge has a flag too: a window 100 pixels
    // wide gets 7 columns, the last one 4 pixels wide.
    columns_ = static_cast<int>(std::ceil(window.x / cellPixels));
    rows_ = static_cast<int>(std::ceil(window.y / cellPixels));
    marked_.assign(static_cast<std::size_t>(columns_) * rows_, false);
}

template <class Visit>
bool Damage::eachCell(const engine::Rect& box, const Visit& visit) const {
    const auto cell = [](float pixel, int cells) {
        // Clamped, because a box may hang over the window's edge, and a negative column would
        // index another row or fall outside marked_.
        return std::clamp(static_cast<int>(std::floor(pixel / cellPixels)), 0, cells - 1);
    };
    if (box.empty() || box.max.x <= 0 || box.max.y <= 0 || box.min.x >= window_.x || box.min.y >= window_.y)
        return false;
    // A pixel is drawn when its centre is inside, so the box's last pixel is the one below its far edge.
    const int right = cell(std::ceil(box.max.x) - 1, columns_);
    const int bottom = cell(std::ceil(box.max.y) - 1, rows_);
    for (int row = cell(box.min.y, rows_); row <= bottom; ++row)
        for (int column = cell(box.min.x, columns_); column <= right; ++column)
            if (!visit(static_cast<std::size_t>(row) * columns_ + column))
                return false;
    return true;
}

void Damage::add(const engine::Rect& box) {
    // The assignment yields true, which keeps the walk going to the box's last square.
    eachCell(box, [this](std::size_t cell) { return marked_[cell] = true; });
}

bool Damage::touches(const engine::Rect& box) const {
    bool found = false;
    // Answering false at the first marked square ends the walk early. A box outside the window is
    // never visited and leaves found false.
    eachCell(box, [&](std::size_t cell) {
        found = marked_[cell];
        return !found;
    });
    return found;
}

bool Damage::covers(const engine::Rect& box) const {
    return eachCell(box, [this](std::size_t cell) { return static_cast<bool>(marked_[cell]); });
}

float Damage::share() const {
    return marked_.empty() ? 0 : static_cast<float>(std::ranges::count(marked_, true)) / marked_.size();
}

std::vector<engine::Rect> Damage::rects(std::size_t most) const {
    // This ends even when most is 0: once a square is as large as the window, the grid has at most
    // one square and runs gives at most one rectangle.
    for (int scale = 1;; scale *= 2)
        if (std::vector<engine::Rect> rects = runs(scale);
            rects.size() <= most || (scale * cellPixels >= window_.x && scale * cellPixels >= window_.y))
            return rects;
}

std::vector<engine::Rect> Damage::runs(int scale) const {
    const int side = cellPixels * scale;
    const int columns = (columns_ + scale - 1) / scale;
    const int rows = (rows_ + scale - 1) / scale;
    const auto marked = [&](int column, int row) {
        // The last coarse square may reach past the grid, as when 7 columns are taken 2 at a time.
        for (int y = row * scale; y < std::min((row + 1) * scale, rows_); ++y)
            for (int x = column * scale; x < std::min((column + 1) * scale, columns_); ++x)
                if (marked_[static_cast<std::size_t>(y) * columns_ + x])
                    return true;
        return false;
    };
    std::vector<engine::Rect> rects;
    // Each row's runs of squares, joined to the run above when they span the same columns.
    std::vector<std::size_t> above;
    for (int row = 0; row < rows; ++row) {
        std::vector<std::size_t> here;
        for (int column = 0; column < columns;) {
            if (!marked(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && marked(column, row))
                ++column;
            const engine::Rect run{{static_cast<float>(start * side), static_cast<float>(row * side)},
                                   {std::min(static_cast<float>(column * side), window_.x),
                                    std::min(static_cast<float>((row + 1) * side), window_.y)}};
            const auto same = std::ranges::find_if(above, [&](std::size_t index) {
                return rects[index].min.x == run.min.x && rects[index].max.x == run.max.x;
            });
            if (same != above.end()) {
                // The rectangle from the row above grows downwards, and its index is passed on so
                // that the next row can extend it again.
                rects[*same].max.y = run.max.y;
                here.push_back(*same);
            } else {
                here.push_back(rects.size());
                rects.push_back(run);
            }
        }
        above = std::move(here);
    }
    return rects;
}

} // namespace platform
