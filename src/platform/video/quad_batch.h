#pragma once

#include "engine/devices.h"
#include "platform/video/damage.h"
#include "platform/video/letterbox.h"
#include "platform/video/texture.h"

#include <optional>

namespace platform {

constexpr engine::Color premultiplied(engine::Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// Gathers runs of quads that are painted alike, and draws each run with one OpenGL call.
///
/// A frame is drawn into a picture that is kept from one frame to the next, and copied to the window: where the quads
/// of a frame are those of the frame before, their pixels are left as they are. A software renderer thus spends its
/// time on what moves.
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

    /// Whether frames are kept, or each is drawn whole straight into the window.
    enum class Frames { kept, drawnWhole };

    explicit QuadBatch(Frames frames = Frames::kept);
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    void begin(const Letterbox& letterbox);
    /// Corners are pixels of the window and of the texture. The colour is premultiplied, so with no alpha it adds.
    void add(const Paint& paint, const Corners& target, const Corners& source, engine::Color color);
    /// Draws what has been added so far, before a texture that it uses changes.
    void flush();
    /// Draws the rest of the frame and puts the whole of it in the window.
    void finish();
    /// Has the next frame drawn whole.
    void forgetLastFrame() { lastFrame_.clear(); }

private:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 source;
        engine::Color color;
    };

    struct Quad {
        Paint paint;
        Corners target;
        Corners source;
        engine::Color color;
        /// The window's pixels that it can touch.
        engine::Rect box;

        bool operator==(const Quad& other) const {
            return paint == other.paint && target == other.target && source == other.source && color == other.color;
        }
        bool upright() const;
    };

    struct Run {
        Paint paint;
        /// In the window's pixels.
        engine::Rect scissor;
        std::vector<Vertex> vertices;
        std::vector<engine::Rect> boxes;
        /// Around all the boxes.
        engine::Rect bounds;
    };

    /// Whether the window has a kept picture, which needs OpenGL ES 3.
    bool keepsFrames() const { return keptPicture_ != 0; }
    void makeKeptPicture();
    void deleteKeptPicture();
    void startDrawing();
    /// Marks where this frame differs from the last. False if it differs in so many places that it is best drawn whole.
    bool markChanges();
    /// Where nothing opaque covers a rectangle, blacks it out as the start of a frame would.
    void blackOut(const engine::Rect& rect);
    /// Queues what the quad draws within a rectangle of the window, cut to it.
    void queue(const Quad& quad, const engine::Rect& within);
    /// The scissor is the paint's clip unless one is given.
    void queue(const Paint& paint, const Corners& target, const Corners& source, engine::Color color,
               const std::optional<engine::Rect>& scissor = {});
    Run& runFor(const Paint& paint, const engine::Rect& scissor, const engine::Rect& box);
    void drawRuns();
    void apply(const Run& run) const;
    engine::Rect windowRect() const { return {{0, 0}, letterbox_.window()}; }
    engine::Rect clipPixels(const engine::Rect& clip) const;

    // Programs go with the OpenGL context.
    unsigned plainProgram_;
    unsigned pictureProgram_;
    unsigned greyProgram_;
    Letterbox letterbox_;
    std::vector<Run> runs_;

    bool canKeepFrames_;
    unsigned keptPicture_ = 0;
    unsigned keptPixels_ = 0;
    engine::Vec2 keptSize_;
    std::vector<Quad> frame_;
    std::vector<Quad> lastFrame_;
    Damage damage_;
    /// Whether this frame is drawn whole, and whether the window has been blacked out for it.
    bool whole_ = true;
    bool started_ = false;
    /// Whether some of this frame's quads were drawn early, so that the next frame cannot be compared with it.
    bool flushed_ = false;
    unsigned textureChanges_ = 0;
};

} // namespace platform
