#pragma once

#include "platform/video/quad_batch.h"
#include "platform/video/typeface.h"

namespace platform {

/// Draws lines of text from an atlas of glyphs made at the window's own resolution.
class TextPainter {
public:
    TextPainter(Typeface& typeface, QuadBatch& batch, const Letterbox& letterbox);

    void draw(const engine::TextLine& line);

private:
    struct Glyph {
        engine::Rect source;
        engine::Vec2 offset;
    };

    void drawGlyphs(const engine::TextLine& line, float outlineWidth, engine::Color color);
    Glyph glyph(const GlyphKey& key);
    engine::Vec2 makeRoom(engine::Vec2 size);

    Typeface& typeface_;
    QuadBatch& batch_;
    Letterbox letterbox_;
    int atlasSide_;
    Texture atlas_;
    std::map<GlyphKey, Glyph> glyphs_;
    // The atlas fills in rows.
    engine::Vec2 cursor_;
    float rowHeight_ = 0;
};

} // namespace platform
