/*
 * Turns the engine's draw list into quads in window pixels. Each draw first fits the letterbox and
 * the text painter to the window, then paints the items in list order between the batch's begin
 * and finish. Quads and text go into the same batch, so later items can cover earlier ones of
 * either kind.
 */
#include "platform/video/window_renderer.h"

namespace platform {
namespace {

using engine::Vec2;

/// The zoom at which the build renders sheets.
constexpr float sheetPixelsPerUnit = 1.5F;

// An opaque picture is not blended, so the clear pixels around it would show as a dark edge.
void keepOffEdges(QuadBatch::Corners& source) {
    // Corners 0 and 2 are opposite. Each corner moves in by at most a pixel, so 10 to 50 becomes
    // 11 to 49, and a span under two pixels shrinks to its centre instead of turning over.
    const Vec2 centre = (source[0] + source[2]) / 2;
    for (Vec2& corner : source)
        corner += {std::clamp(centre.x - corner.x, -1.0F, 1.0F), std::clamp(centre.y - corner.y, -1.0F, 1.0F)};
}

/// Cuts the clear margins off a quad that shows a rectangle of its sheet. False if nothing is left.
bool trimToInk(const InkMap& ink, QuadBatch::Corners& target, QuadBatch::Corners& source) {
    const Vec2 span = source[2] - source[0];
    // A turned or empty source cannot be trimmed along the axes and is drawn as it stands. A
    // mirrored one passes, which is why the spans below keep their sign.
    if (source[1] != Vec2{source[2].x, source[0].y} || source[3] != Vec2{source[0].x, source[2].y} ||
        span.x * span.y == 0)
        return true;
    const auto [left, right] = std::minmax({source[0].x, source[2].x});
    const auto [top, bottom] = std::minmax({source[0].y, source[2].y});
    const engine::Rect inked = ink.trimmed({{left, top}, {right, bottom}});
    if (inked.empty())
        return false;
    // Target pixels per source pixel, taken before the loop moves any corner. If source 0 to 100
    // shows at 0 to 200 and the ink spans 20 to 90, the target shrinks to 40 to 180.
    const Vec2 alongX = (target[1] - target[0]) / span.x;
    const Vec2 alongY = (target[3] - target[0]) / span.y;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Vec2 moved{std::clamp(source[i].x, inked.min.x, inked.max.x),
                         std::clamp(source[i].y, inked.min.y, inked.max.y)};
        target[i] += alongX * (moved.x - source[i].x) + alongY * (moved.y - source[i].y);
        source[i] = moved;
    }
    return true;
}

} // namespace

WindowRenderer::WindowRenderer(const Window& window, Typeface& typeface, std::filesystem::path dataFolder,
                               QuadBatch::Frames frames)
    : window_(window), typeface_(typeface), sheets_(std::move(dataFolder)), batch_(frames) {}

void WindowRenderer::draw(const engine::DrawList& list) {
    fitWindow();
    sheets_.uploadDecoded();
    batch_.begin(letterbox_);
    for (const auto& item : list)
        std::visit([this](const auto& shape) { paint(shape); }, item);
    batch_.finish();
}

// A new size replaces the painter along with its atlas, whose glyphs were made for the old scale.
// The first call always makes one.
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
    const Sheet* sheet = quad.sheet ? &sheets_.sheet(*quad.sheet) : nullptr;
    if (quad.blend == engine::Blend::opaque)
        keepOffEdges(source);
    else if (sheet && !trimToInk(sheet->ink, target, source))
        return;

    // In premultiplied colour, alpha says only how much of the background is hidden, so an
    // additive quad with alpha 0 adds its light and hides nothing.
    const engine::Color color = premultiplied(quad.color);
    batch_.add({.texture = sheet ? &sheet->texture : nullptr,
                .grey = quad.grey,
                .blended = quad.blend != engine::Blend::opaque,
                .clip = quad.clip},
               target, source, quad.blend == engine::Blend::additive ? color.withAlpha(0) : color);
}

} // namespace platform
