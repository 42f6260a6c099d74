#pragma once

#include "engine/objects/object.h"

namespace engine {

/// Places its object's active children in a row, a column or a grid, every frame while it is enabled.
class Layout : public Component {
public:
    void describe(Schema& schema) override;

    /// The room that the children take, with the padding.
    Vec2 contentSize() const;
    /// Places them now, without waiting for the end of the frame.
    void arrange();

protected:
    void layOut() override { arrange(); }

private:
    struct Cell {
        Object* child;
        /// From the top left of the first cell, y down.
        Vec2 corner;
        Vec2 size;
    };
    std::vector<Cell> cells() const;
    static Vec2 extent(const std::vector<Cell>& cells);

    /// Cells in a row: 1 makes a column, and 0 a single row.
    int columns_ = 0;
    Vec2 cellSize_;
    Vec2 spacing_;
    Insets padding_;
    Vec2 align_{0.5F, 0.5F};
};

/// Gives its object the width or height of its Layout's children or its Label's text, while it is enabled.
class SizeFitter : public Component {
public:
    void describe(Schema& schema) override;
    void fit();

protected:
    void layOut() override { fit(); }

private:
    bool width_ = false;
    bool height_ = false;
};

} // namespace engine
