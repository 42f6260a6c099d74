#include "platform/video/window_renderer.h"

namespace platform {
namespace {

using engine::Vec2;

/// The zoom at which the build renders sheets.
constexpr float sheetPixelsPerUnit = 1.5F;

// An opaque picture is not blended, so the clear pixels around it would show as a dark edge.
void keepOffEdges(QuadBatch::Corners& source) {
    const Vec2 centre = (source[0] + source[2]) / 2;
    for (Vec2& corner : source)
        corner += {std::clamp(centre.x - corner.x, -1.0F, 1.0F), std::clamp(centre.y - corner.y, -1.0F, 1.0F)};
}

} // namespace

WindowRenderer::WindowRenderer(const Window& window, Typeface& typeface, std::filesystem::path dataFolder)
    : window_(window), typeface_(typeface), sheets_(std::move(dataFolder)) {}

void WindowRenderer::draw(const engine::DrawList& list) {
    fitWindow();
    sheets_.uploadDecoded();
    batch_.begin(letterbox_);
    for (const auto& item : list)
        std::visit([this](const auto& shape) { paint(shape); }, item);
    batch_.flush();
}

void WindowRenderer::fitWindow() {
    const Letterbox current = window_.letterbox();
    if (text_ && current.window() == letterbox_.window())
        return;
    letterbox_ = current;
    text_.emplace(typeface_, batch_, letterbox_);
}

void WindowRenderer::paint(const engine::Quad& quad) {
    QuadBatch::Corners target;
    QuadBatch::Corners source;
    std::ranges::transform(quad.corners, target.begin(), [this](Vec2 point) { return letterbox_.toPixel(point); });
    std::ranges::transform(quad.source, source.begin(), [](Vec2 point) { return point * sheetPixelsPerUnit; });
    if (quad.blend == engine::Blend::opaque)
        keepOffEdges(source);

    const engine::Color color = premultiplied(quad.color);
    batch_.add({.texture = quad.sheet ? &sheets_.texture(*quad.sheet) : nullptr,
                .grey = quad.grey,
                .blended = quad.blend != engine::Blend::opaque,
                .clip = quad.clip},
               target, source, quad.blend == engine::Blend::additive ? color.withAlpha(0) : color);
}

} // namespace platform
