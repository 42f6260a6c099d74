#pragma once

#include "engine/core/math.h"
#include "platform/video/bitmap.h"

namespace platform {

/// A bitmap with premultiplied alpha on the graphics card.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void bind() const;
    void paste(const Bitmap& bitmap, int x, int y);
    /// A pixel position as shares of the width and the height.
    engine::Vec2 share(engine::Vec2 pixel) const { return {pixel.x / size_.x, pixel.y / size_.y}; }
    /// Counts every texture made, changed or deleted, after which no kept picture can be trusted.
    static unsigned changes() { return changes_; }

private:
    static inline unsigned changes_ = 0;

    unsigned name_ = 0;
    engine::Vec2 size_;
};

} // namespace platform
