#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

class Object;

/// A shown object with all that it inherits from its ancestors.
struct Placed {
    Object* object = nullptr;
    /// From its own space to the world, as it is drawn.
    Affine transform;
    Rect clip = canvasRect;
    Color tint;
    bool grey = false;
    int layer = 0;

    Placed place(Object& child) const;
};

/// Every shown object, from the back.
std::vector<Placed> drawingOrder();
/// Those of them whose hit area is on.
std::vector<Placed> touchableOrder();

} // namespace engine
