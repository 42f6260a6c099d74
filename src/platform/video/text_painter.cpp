#include "platform/video/text_painter.h"

namespace platform {
namespace {

using engine::Vec2;

/// From the middle of the letters down to their baseline, at size 1.
constexpr float baselineDrop = 0.37F;

int atlasSideFor(const Letterbox& letterbox) {
    constexpr float sideAtCanvasSize = 1024;
    return static_cast<int>(sideAtCanvasSize * std::clamp(letterbox.scale(), 1.0F, 4.0F));
}

// Glyphs for a scaled line come in a few sizes only, or a panel popping in would make new ones every frame.
float detailFor(const engine::Affine& transform) {
    const float scale = std::max(transform.xAxis.length(), transform.yAxis.length());
    return scale > 1.3F ? 2 : scale > 0.6F ? 1 : 0.5F;
}

QuadBatch::Corners cornersOf(const engine::Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

} // namespace

TextPainter::TextPainter(Typeface& typeface, QuadBatch& batch, const Letterbox& letterbox)
    : typeface_(typeface), batch_(batch), letterbox_(letterbox), atlasSide_(atlasSideFor(letterbox)),
      atlas_(Bitmap(atlasSide_, atlasSide_)) {}

void TextPainter::draw(const engine::TextLine& line) {
    if (line.outlineWidth > 0)
        drawGlyphs(line, line.outlineWidth, line.outlineColor);
    drawGlyphs(line, 0, line.color);
}

void TextPainter::drawGlyphs(const engine::TextLine& line, float outlineWidth, engine::Color color) {
    const float detail = detailFor(line.transform);
    const float pixelsPerUnit = letterbox_.scale() * detail;
    const float size = line.size * pixelsPerUnit;

    // From glyph pixels to window pixels, both y down. Pens stand on whole pixels, which keeps unscaled text crisp.
    const engine::Affine toWindow{
        .xAxis = Vec2{line.transform.xAxis.x, -line.transform.xAxis.y} / detail,
        .yAxis = Vec2{-line.transform.yAxis.x, line.transform.yAxis.y} / detail,
        .origin = Letterbox::rounded(letterbox_.toPixel(line.transform({0, -baselineDrop * line.size})))};

    float pen = 0;
    for (const char32_t character : line.text) {
        const Glyph shape = glyph({character, size, outlineWidth * pixelsPerUnit});
        const Vec2 topLeft = Vec2{std::round(pen), 0} + shape.offset;
        QuadBatch::Corners target = cornersOf({topLeft, topLeft + shape.source.size()});
        std::ranges::transform(target, target.begin(), toWindow);
        batch_.add({.texture = &atlas_, .clip = line.clip}, target, cornersOf(shape.source), premultiplied(color));
        pen += typeface_.advance(character) * size;
    }
}

TextPainter::Glyph TextPainter::glyph(const GlyphKey& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return known->second;
    const GlyphPicture picture = typeface_.draw(key);
    const Vec2 size{static_cast<float>(picture.bitmap.width()), static_cast<float>(picture.bitmap.height())};
    const Vec2 place = makeRoom(size);
    atlas_.paste(picture.bitmap, place.x, place.y);
    return glyphs_[key] = {{place, place + size}, picture.offset};
}

Vec2 TextPainter::makeRoom(Vec2 size) {
    if (cursor_.x + size.x > atlasSide_) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (cursor_.y + size.y > atlasSide_) {
        // Full: draw what still needs the old glyphs, and start afresh.
        batch_.flush();
        glyphs_.clear();
        cursor_ = {};
        rowHeight_ = 0;
    }
    const Vec2 place = cursor_;
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return place;
}

} // namespace platform
