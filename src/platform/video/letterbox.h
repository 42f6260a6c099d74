#pragma once

#include "engine/core/math.h"

namespace platform {

/// Where the canvas lies in a window: as large as it fits, in the middle, on whole pixels.
class Letterbox {
public:
    explicit Letterbox(engine::Vec2 window = engine::canvasSize)
        : window_(window), scale_(std::min(std::max(window.x, 1.0F) / engine::canvasSize.x,
                                           std::max(window.y, 1.0F) / engine::canvasSize.y)),
          corner_(rounded((window - engine::canvasSize * scale_) / 2)) {}

    static engine::Vec2 rounded(engine::Vec2 pixel) { return {std::round(pixel.x), std::round(pixel.y)}; }

    engine::Vec2 window() const { return window_; }
    /// Pixels in a canvas unit.
    float scale() const { return scale_; }

    // Pixels count from the window's top left.
    engine::Vec2 toPixel(engine::Vec2 world) const { return corner_ + engine::worldToScreen(world) * scale_; }
    engine::Vec2 toWorld(engine::Vec2 pixel) const { return engine::screenToWorld((pixel - corner_) / scale_); }

private:
    engine::Vec2 window_;
    float scale_;
    engine::Vec2 corner_;
};

} // namespace platform
