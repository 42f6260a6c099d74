/*
 * Places child objects in rows and sizes objects to their content. cells walks the active children
 * and gives each a corner and a size, measured down from the top left; extent and contentSize add
 * these up, and arrange turns them into positions in the object's rectangle, where y points up.
 * SizeFitter takes its size from contentSize, or from the Label where there is no Layout.
 */
#include "engine/widgets/layout.h"

#include "engine/scenes/placement.h"
#include "engine/widgets/label.h"

namespace engine {

void Layout::describe(Schema& schema) {
    schema.option("columns", columns_);
    schema.option("cell", cellSize_);
    schema.option("spacing", spacing_);
    schema.option("padding", padding_);
    if (const auto value = schema.take("align", false))
        align_ = readShares(*value);
}

std::vector<Layout::Cell> Layout::cells() const {
    std::vector<Cell> result;
    Vec2 pen;
    float rowHeight = 0;
    for (Object* child : object().children()) {
        if (!child->active())
            continue;
        // Inactive children make no cell, so they leave no gap. With 2 columns, cells of 50 by 20
        // and spacing of 5 by 10, the corners are (0, 0), (55, 0), (0, 30) and (55, 30), and the
        // extent is 105 by 50.
        if (columns_ > 0 && !result.empty() && result.size() % static_cast<std::size_t>(columns_) == 0)
            pen = {0, pen.y + std::exchange(rowHeight, 0) + spacing_.y};
        const Vec2 size = cellSize_ == Vec2{} ? child->size() : cellSize_;
        result.push_back({child, pen, size});
        pen.x += size.x + spacing_.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    return result;
}

Vec2 Layout::extent(const std::vector<Cell>& cells) {
    Vec2 far;
    for (const Cell& cell : cells)
        far = {std::max(far.x, cell.corner.x + cell.size.x), std::max(far.y, cell.corner.y + cell.size.y)};
    return far;
}

Vec2 Layout::contentSize() const {
    return extent(cells()) + Vec2{padding_.left + padding_.right, padding_.top + padding_.bottom};
}

void Layout::arrange() {
    const std::vector<Cell> all = cells();
    const Rect outer = object().rect();
    const Rect room{outer.min + Vec2{padding_.left, padding_.bottom}, outer.max - Vec2{padding_.right, padding_.top}};
    const Vec2 whole = extent(all);
    const auto rowWidth = [&all](const Cell& member) {
        // Searching from the back finds the right-hand cell of the row. Comparing floats exactly
        // works because the cells of a row copy the same pen.y.
        const auto last =
            std::find_if(all.rbegin(), all.rend(), [&](const Cell& cell) { return cell.corner.y == member.corner.y; });
        return last->corner.x + last->size.x;
    };
    const Vec2 bottomLeft = room.min + (room.size() - whole) * align_;
    for (const Cell& cell : all) {
        // Flips y: in a block 50 high, a cell 20 high at 30 from the top has its bottom at 0.
        Vec2 corner{cell.corner.x, whole.y - cell.corner.y - cell.size.y};
        // In a single row each cell is aligned across it; otherwise each row is, so that a short one may be centred.
        if (columns_ == 0)
            corner.y = (whole.y - cell.size.y) * align_.y;
        else
            corner.x += (whole.x - rowWidth(cell)) * align_.x;
        // Subtracting the rectangle's centre puts the child's middle in the middle of the cell,
        // wherever its origin lies. The child is not resized to the cell.
        cell.child->setLocalPosition(bottomLeft + corner + cell.size / 2 - cell.child->rect().centre());
    }
}

void SizeFitter::describe(Schema& schema) {
    schema.option("width", width_);
    schema.option("height", height_);
}

void SizeFitter::fit() {
    const Vec2 size = object().size();
    auto* layout = object().get<Layout>();
    // A width of 0 sets no limit, so fitting the width measures unwrapped lines; otherwise the
    // text wraps at the present width.
    const Vec2 wanted = layout ? layout->contentSize() : object().require<Label>().measure(width_ ? 0 : size.x);
    object().setSize({width_ ? wanted.x : size.x, height_ ? wanted.y : size.y});
    // The children were placed for the old rectangle, so a new size means placing them again.
    if (layout && layout->enabled() && object().size() != size)
        layout->arrange();
}

} // namespace engine
