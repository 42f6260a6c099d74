#include "platform/video/quad_batch.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

namespace platform {
namespace {

using engine::Vec2;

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
    glDeleteShader(shader);
}

// One program for each way of painting, with no branches: software renderers have a fast path for the plainest.
GLuint makeProgram(std::string_view pixelColor) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fmt::format(fragmentShader, pixelColor).c_str());
    glBindAttribLocation(program, positionAttribute, "aPosition");
    glBindAttribLocation(program, sourceAttribute, "aSource");
    glBindAttribLocation(program, colorAttribute, "aColor");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver refuses the game's shaders");
    return program;
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

} // namespace

QuadBatch::QuadBatch()
    : plainProgram_(makeProgram("color")), pictureProgram_(makeProgram("texture2D(sheet, source) * color")),
      greyProgram_(makeProgram("grey(texture2D(sheet, source) * color)")) {
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute attribute : {positionAttribute, sourceAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
}

void QuadBatch::begin(const Letterbox& letterbox) {
    letterbox_ = letterbox;
    runs_.clear();
    glViewport(0, 0, letterbox.window().x, letterbox.window().y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void QuadBatch::add(const Paint& paint, const Corners& target, const Corners& source, engine::Color color) {
    const auto [left, right] = std::ranges::minmax(target, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(target, {}, &Vec2::y);
    const engine::Rect box{{left.x, top.y}, {right.x, bottom.y}};
    Run& run = runFor(paint, box);
    run.boxes.push_back(box);
    const Vec2 window = letterbox_.window();
    for (const int corner : {0, 1, 2, 0, 2, 3})
        run.vertices.push_back({.position = {2 * target[corner].x / window.x - 1, 1 - 2 * target[corner].y / window.y},
                                .source = paint.texture ? paint.texture->share(source[corner]) : Vec2{},
                                .color = color});
}

// A quad may join an earlier run as long as it passes beneath nothing on the way there.
QuadBatch::Run& QuadBatch::runFor(const Paint& paint, const engine::Rect& box) {
    const auto overlaps = [&box](const engine::Rect& other) { return !box.intersection(other).empty(); };
    for (Run& run : std::views::reverse(runs_)) {
        if (run.paint == paint)
            return run;
        if (std::ranges::any_of(run.boxes, overlaps))
            break;
    }
    return runs_.emplace_back(Run{paint});
}

void QuadBatch::flush() {
    for (const auto& [paint, vertices, boxes] : runs_) {
        apply(paint);
        glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
        glVertexAttribPointer(sourceAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].source);
        glVertexAttribPointer(colorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].color);
        glDrawArrays(GL_TRIANGLES, 0, std::ssize(vertices));
    }
    runs_.clear();
}

void QuadBatch::apply(const Paint& paint) const {
    glUseProgram(!paint.texture ? plainProgram_ : paint.grey ? greyProgram_ : pictureProgram_);
    if (paint.texture)
        paint.texture->bind();
    setEnabled(GL_BLEND, paint.blended);

    const Vec2 bottomLeft = Letterbox::rounded(letterbox_.toPixel(paint.clip.min));
    const Vec2 topRight = Letterbox::rounded(letterbox_.toPixel(paint.clip.max));
    glEnable(GL_SCISSOR_TEST);
    glScissor(bottomLeft.x, letterbox_.window().y - bottomLeft.y, std::max(topRight.x - bottomLeft.x, 0.0F),
              std::max(bottomLeft.y - topRight.y, 0.0F));
}

} // namespace platform
