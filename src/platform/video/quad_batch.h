#pragma once

#include "engine/devices.h"
#include "platform/video/letterbox.h"
#include "platform/video/texture.h"

namespace platform {

constexpr engine::Color premultiplied(engine::Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// Gathers runs of quads that are painted alike, and draws each run with one OpenGL call.
class QuadBatch {
public:
    using Corners = std::array<engine::Vec2, 4>;

    /// What the quads of one run have in common.
    struct Paint {
        /// Null for a plain colour.
        const Texture* texture = nullptr;
        bool grey = false;
        bool blended = true;
        engine::Rect clip = engine::canvasRect;

        friend bool operator==(const Paint&, const Paint&) = default;
    };

    QuadBatch();

    /// Blacks out the window for a new frame.
    void begin(const Letterbox& letterbox);
    /// Corners are pixels of the window and of the texture. The colour is premultiplied, so with no alpha it adds.
    void add(const Paint& paint, const Corners& target, const Corners& source, engine::Color color);
    void flush();

private:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 source;
        engine::Color color;
    };

    struct Run {
        Paint paint;
        std::vector<Vertex> vertices;
        std::vector<engine::Rect> boxes;
    };

    Run& runFor(const Paint& paint, const engine::Rect& box);
    void apply(const Paint& paint) const;

    // Programs go with the OpenGL context.
    unsigned plainProgram_;
    unsigned pictureProgram_;
    unsigned greyProgram_;
    Letterbox letterbox_;
    std::vector<Run> runs_;
};

} // namespace platform
