/*
 * Collects a frame's quads and draws as few of their pixels as it can. Calls go begin, then add
 * for each quad, then finish, with flush in between where a texture is about to change. finish
 * compares frame_ with lastFrame_ through markChanges, cuts the quads to the damaged rectangles
 * and queues them as runs, which drawRuns sends to OpenGL; a kept picture is then copied to the
 * window. When the comparison cannot be relied on, lastFrame_ is emptied, and startDrawing takes
 * that as the sign to draw everything.
 */
#include "platform/video/quad_batch.h"

#include <GLES3/gl3.h>
// After the core header, which it needs.
#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include <ranges>
#include <span>
#include <stdexcept>

namespace platform {
namespace {

using engine::Vec2;

// The values serve as attribute locations: makeProgram binds the names to them, and drawRuns
// passes its pointers by them.
enum Attribute : GLuint { positionAttribute, sourceAttribute, colorAttribute };

constexpr const char* vertexShader = R"(
    attribute vec2 aPosition, aSource;
    attribute vec4 aColor;
    varying vec2 source;
    varying vec4 color;
    void main() {
        gl_Position = vec4(aPosition, 0.0, 1.0);
        source = aSource;
        color = aColor;
    })";

// A format string, unlike the vertex shader: makeProgram puts the colour expression in place of
// the single braces, and doubled braces come out as one.
constexpr const char* fragmentShader = R"(
    precision highp float;
    uniform sampler2D sheet;
    varying vec2 source;
    varying vec4 color;
    // Lifted towards white, so that a dark thing looks faded and not burnt.
    vec4 grey(vec4 pixel) {{ return vec4(vec3(dot(pixel, vec4(0.245, 0.481, 0.094, 0.18))), pixel.a); }}
    void main() {{ gl_FragColor = {}; }})";

void attachShader(GLuint program, GLenum kind, const char* text) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on as long as the program it is attached to.
    glDeleteShader(shader);
}

// One program for each way of painting, with no branches: software renderers have a fast path for the plainest.
GLuint makeProgram(std::string_view pixelColor) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fmt::format(fragmentShader, pixelColor).c_str());
    // Locations take effect at the next link, so they must be bound before it. With the same ones
    // in each program, switching programs leaves the enabled arrays valid.
    glBindAttribLocation(program, positionAttribute, "aPosition");
    glBindAttribLocation(program, sourceAttribute, "aSource");
    glBindAttribLocation(program, colorAttribute, "aColor");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // A shader that failed to compile makes the link fail as well, so this one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver refuses the game's shaders");
    return program;
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

/// Copying a kept picture to the window needs OpenGL ES 3.
bool canBlit() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The prefix is 10 characters long, so index 10 is the major version's digit, as the 3 in
    // "OpenGL ES 3.2". If the text ends there, the index reads its closing zero and the answer is
    // false.
    return version && std::string_view(version).starts_with("OpenGL ES ") && version[10] >= '3';
}

// Shared edges count as inside, so a rectangle contains itself.
bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Quads are cut at the edges of the rectangles of changes; too many would cut them into crumbs.
constexpr std::size_t mostRects = 48;

engine::Rect boxOf(std::span<const Vec2> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
    return {{left.x, top.y}, {right.x, bottom.y}};
}

} // namespace

QuadBatch::QuadBatch(Frames frames)
    : plainProgram_(makeProgram("color")), pictureProgram_(makeProgram("texture2D(sheet, source) * color")),
      greyProgram_(makeProgram("grey(texture2D(sheet, source) * color)")),
      canKeepFrames_(frames == Frames::kept && canBlit()) {
    glDisable(GL_DITHER);
    // Suits premultiplied colours: the source is added as it is, and its alpha only decides how
    // much of what lies beneath remains.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute attribute : {positionAttribute, sourceAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
}

QuadBatch::~QuadBatch() {
    deleteKeptPicture();
}

// Corners go around the quad, so 0 and 1 share one horizontal side and 2 and 3 the other. Mirrored
// quads pass too, but one turned by a quarter does not, and is treated as slanted. The comparison
// is exact, because queue cuts such quads by moving their corners straight along the axes.
bool QuadBatch::Quad::upright() const {
    return target[0].y == target[1].y && target[2].y == target[3].y && target[0].x == target[3].x &&
           target[1].x == target[2].x;
}

void QuadBatch::begin(const Letterbox& letterbox) {
    letterbox_ = letterbox;
    runs_.clear();
    frame_.clear();
    started_ = false;
    flushed_ = false;
    whole_ = true;
    // A picture of another size cannot be reused. After a failed attempt canKeepFrames_ is false,
    // so it is not tried again in each frame.
    if (canKeepFrames_ && (!keepsFrames() || keptSize_ != letterbox.window()))
        makeKeptPicture();
    if (keepsFrames())
        glBindFramebuffer(GL_FRAMEBUFFER, keptPicture_);
    glViewport(0, 0, letterbox.window().x, letterbox.window().y);
}

void QuadBatch::makeKeptPicture() {
    deleteKeptPicture();
    keptSize_ = letterbox_.window();
    glGenTextures(1, &keptPixels_);
    glBindTexture(GL_TEXTURE_2D, keptPixels_);
    // In the order of a window's pixels: a software renderer draws other kinds by other means, to other roundings.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, keptSize_.x, keptSize_.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &keptPicture_);
    glBindFramebuffer(GL_FRAMEBUFFER, keptPicture_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, keptPixels_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Then every frame is drawn whole, straight into the window.
        deleteKeptPicture();
        canKeepFrames_ = false;
    }
    // The new picture has no defined pixels yet, so nothing in it may be taken over from an
    // earlier frame.
    lastFrame_.clear();
}

void QuadBatch::deleteKeptPicture() {
    if (keptPicture_ != 0) {
        // Leaves the window as the target, which is where drawing goes when no kept picture
        // follows.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &keptPicture_);
    }
    if (keptPixels_ != 0)
        glDeleteTextures(1, &keptPixels_);
    keptPicture_ = 0;
    keptPixels_ = 0;
}

// The vertical axis turns over between the canvas and the window, so the clip's minimum becomes
// the bottom left corner. Whole pixels are needed because the result serves as a scissor.
engine::Rect QuadBatch::clipPixels(const engine::Rect& clip) const {
    const Vec2 bottomLeft = Letterbox::rounded(letterbox_.toPixel(clip.min));
    const Vec2 topRight = Letterbox::rounded(letterbox_.toPixel(clip.max));
    return {{bottomLeft.x, topRight.y}, {topRight.x, bottomLeft.y}};
}

void QuadBatch::add(const Paint& paint, const Corners& target, const Corners& source, engine::Color color) {
    // The box leaves out what the clip hides. A quad with nothing left is dropped here, so it
    // cannot count as a change between frames either.
    const engine::Rect box = boxOf(target).intersection(clipPixels(paint.clip));
    if (!box.empty())
        frame_.push_back({.paint = paint, .target = target, .source = source, .color = color, .box = box});
}

void QuadBatch::flush() {
    // Set before startDrawing, which reads it and then settles on drawing the whole frame.
    flushed_ = true;
    startDrawing();
    for (const Quad& quad : frame_)
        queue(quad, windowRect());
    drawRuns();
    // These quads are drawn, and finish must not queue them a second time.
    frame_.clear();
}

void QuadBatch::startDrawing() {
    if (started_)
        return;
    started_ = true;
    // Decided once a frame. It comes out false only if finish has just run markChanges and found
    // few enough changes, so damage_ is up to date whenever it is used.
    whole_ = !keepsFrames() || lastFrame_.empty() || flushed_ || Texture::changes() != textureChanges_;
    if (whole_) {
        // Clearing obeys the scissor, and the last run drawn may have left a small one.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void QuadBatch::finish() {
    // A texture that changed since the last frame may show anywhere.
    if (Texture::changes() != textureChanges_ || (!started_ && keepsFrames() && !markChanges()))
        lastFrame_.clear();
    startDrawing();
    if (whole_) {
        for (const Quad& quad : frame_)
            queue(quad, windowRect());
    } else {
        // The rectangles do not overlap, so no pixel gets the same blended quad twice.
        const std::vector<engine::Rect> rects = damage_.rects(mostRects);
        // Queued ahead of the quads, so that the black lies beneath them.
        for (const engine::Rect& rect : rects)
            blackOut(rect);
        // Quad by quad, so that a slanted one inside the changes may be drawn whole, once, in its place.
        for (const Quad& quad : frame_) {
            if (!quad.upright() && damage_.covers(quad.box)) {
                queue(quad.paint, quad.target, quad.source, quad.color);
                continue;
            }
            for (const engine::Rect& rect : rects)
                if (!quad.box.intersection(rect).empty())
                    queue(quad, rect);
        }
    }
    drawRuns();
    // Kept for the next frame, which compares the count with this one to learn whether a texture
    // changed in between.
    textureChanges_ = Texture::changes();
    // Quads drawn early are not in this frame's list, which is then no guide to its pixels.
    if (flushed_)
        lastFrame_.clear();
    else
        std::swap(lastFrame_, frame_);

    if (keepsFrames()) {
        // The copy obeys the scissor too, and would otherwise reach only the last run's part of
        // the window.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptPicture_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const auto [width, height] = keptSize_;
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// Quads that match in order keep their pixels; where any other lies, old or new, all is drawn again.
bool QuadBatch::markChanges() {
    // Bounds the search for each quad. A match further on is missed, which costs pixels but not
    // correctness: the quad is marked as new, and its old place is marked as gone.
    constexpr std::size_t lookAhead = 64;
    constexpr float mostDamage = 0.7F;
    damage_.reset(letterbox_.window());
    // The first quad of the last frame that is not yet matched. With A B C before and A C now, A
    // moves it to 1, C is found at 2, B between them is marked as gone, and it ends at 3. A new
    // quad leaves it where it was.
    std::size_t next = 0;
    for (const Quad& quad : frame_) {
        const auto from = lastFrame_.begin() + static_cast<std::ptrdiff_t>(next);
        const auto to = lastFrame_.begin() + static_cast<std::ptrdiff_t>(std::min(lastFrame_.size(), next + lookAhead));
        const auto same = std::find(from, to, quad);
        if (same == to) {
            damage_.add(quad.box);
            continue;
        }
        for (auto gone = from; gone != same; ++gone)
            damage_.add(gone->box);
        next = static_cast<std::size_t>(same - lastFrame_.begin()) + 1;
    }
    // Whatever is left of the last frame after the final match has gone as well.
    for (std::size_t gone = next; gone < lastFrame_.size(); ++gone)
        damage_.add(lastFrame_[gone].box);
    // A slanted quad that a change touches is drawn again whole, so the change takes in all of it.
    constexpr int rounds = 3;
    // Taking in one slanted quad may touch another, hence the repetition. Those still partly
    // covered after the last round are held to each rectangle by the scissor in queue.
    for (int round = 0; round < rounds; ++round) {
        bool grew = false;
        for (const Quad& quad : frame_)
            if (!quad.upright() && damage_.touches(quad.box) && !damage_.covers(quad.box)) {
                damage_.add(quad.box);
                grew = true;
            }
        if (!grew)
            break;
    }
    return damage_.share() <= mostDamage;
}

// An unblended upright quad over the whole rectangle replaces each of its pixels, so black beneath
// it would be wasted work.
void QuadBatch::blackOut(const engine::Rect& rect) {
    if (std::ranges::any_of(frame_, [&](const Quad& quad) {
            return !quad.paint.blended && quad.upright() && contains(quad.box, rect);
        }))
        return;
    const Corners corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    queue({.blended = false}, corners, corners, {0, 0, 0, 1});
}

// Paint that reaches past the quad's box is cut off by its clip, so a box inside the rectangle
// needs no further cutting, even if the corners lie outside.
void QuadBatch::queue(const Quad& quad, const engine::Rect& within) {
    if (contains(within, quad.box)) {
        queue(quad.paint, quad.target, quad.source, quad.color);
        return;
    }
    if (quad.upright()) {
        // Cut sides land on whole pixels, and the others stay exactly where they were.
        const Vec2 alongX = (quad.source[1] - quad.source[0]) / (quad.target[1].x - quad.target[0].x);
        const Vec2 alongY = (quad.source[3] - quad.source[0]) / (quad.target[3].y - quad.target[0].y);
        Corners target;
        Corners source;
        for (std::size_t i = 0; i < target.size(); ++i) {
            target[i] = {std::clamp(quad.target[i].x, within.min.x, within.max.x),
                         std::clamp(quad.target[i].y, within.min.y, within.max.y)};
            const Vec2 moved = target[i] - quad.target[i];
            source[i] = quad.source[i] + alongX * moved.x + alongY * moved.y;
        }
        queue(quad.paint, target, source, quad.color);
        return;
    }
    // Cut, a slanted quad's new corners would not lie exactly on its edges, and pixels along them would come and go.
    // Whole, the scissor keeps it inside.
    queue(quad.paint, quad.target, quad.source, quad.color, clipPixels(quad.paint.clip).intersection(within));
}

void QuadBatch::queue(const Paint& paint, const Corners& target, const Corners& source, engine::Color color,
                      const std::optional<engine::Rect>& scissor) {
    const engine::Rect box = scissor ? boxOf(target).intersection(*scissor) : boxOf(target);
    Run& run = runFor(paint, scissor.value_or(clipPixels(paint.clip)), box);
    // The first box replaces the empty bounds, since joining them could draw in the window's
    // origin.
    run.bounds = run.boxes.empty() ? box : run.bounds.joined(box);
    run.boxes.push_back(box);
    const Vec2 window = letterbox_.window();
    const auto vertex = [&](std::size_t corner) {
        // From pixels, counted downwards, to OpenGL's range of -1 to 1, counted upwards: in a
        // window 800 by 600, the pixel 200, 150 becomes -0.5, 0.5.
        return Vertex{.position = {2 * target[corner].x / window.x - 1, 1 - 2 * target[corner].y / window.y},
                      .source = paint.texture ? paint.texture->share(source[corner]) : Vec2{},
                      .color = color};
    };
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::size_t corner : std::array<std::size_t, 6>{0, 1, 2, 0, 2, 3})
        run.vertices.push_back(vertex(corner));
}

// A quad may join an earlier run as long as it passes beneath nothing on the way there.
QuadBatch::Run& QuadBatch::runFor(const Paint& paint, const engine::Rect& scissor, const engine::Rect& box) {
    const auto overlaps = [&box](const engine::Rect& other) { return !box.intersection(other).empty(); };
    // From the newest run back. Joining a run draws the quad before all the runs after it, so the
    // search stops at the first one that it overlaps. The bounds are tried first, to spare most
    // runs the look at each box. The reference holds until the next run is added.
    for (Run& run : std::views::reverse(runs_)) {
        if (run.paint == paint && run.scissor == scissor)
            return run;
        if (overlaps(run.bounds) && std::ranges::any_of(run.boxes, overlaps))
            break;
    }
    return runs_.emplace_back(Run{.paint = paint, .scissor = scissor});
}

void QuadBatch::drawRuns() {
    for (const Run& run : runs_) {
        apply(run);
        const std::vector<Vertex>& vertices = run.vertices;
        // The pointers lead straight into the run's own vertices, which must stay in place until
        // the draw call returns. A run is never empty here, as queue adds six vertices right after
        // runFor.
        glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
        glVertexAttribPointer(sourceAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].source);
        glVertexAttribPointer(colorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].color);
        glDrawArrays(GL_TRIANGLES, 0, std::ssize(vertices));
    }
    // Lets flush and finish both draw in one frame without repeating each other's runs.
    runs_.clear();
}

void QuadBatch::apply(const Run& run) const {
    // Grey applies to textures only; without one the plain program is used whatever the flag says.
    glUseProgram(!run.paint.texture ? plainProgram_ : run.paint.grey ? greyProgram_ : pictureProgram_);
    if (run.paint.texture)
        run.paint.texture->bind();
    setEnabled(GL_BLEND, run.paint.blended);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts scissor rows from the bottom: in a window 600 high, rows 100 to 250 start at
    // 350 and are 150 high. A clip and a rectangle that do not meet could give a negative size,
    // which OpenGL rejects as an error, keeping the scissor of the run before.
    glScissor(run.scissor.min.x, letterbox_.window().y - run.scissor.max.y,
              std::max(run.scissor.max.x - run.scissor.min.x, 0.0F),
              std::max(run.scissor.max.y - run.scissor.min.y, 0.0F));
}

} // namespace platform
