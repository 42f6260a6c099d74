/*
 * Makes glyph pictures and advances from two fonts with FreeType. Measuring and drawing choose the
 * face and the cut for a character in the same way, so the spacing matches the shape. An advance
 * is measured once and kept, while a picture is drawn anew on each call. Drawing sets the size on
 * a face that later calls use again, so two threads must not draw at once.
 */
#include "platform/video/typeface.h"

#include "platform/read_file.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

namespace platform {
namespace {

/// The font is too narrow and light to be read at a glance, so its glyphs are drawn wider and with thicker strokes.
struct Cut {
    // Multiplies the width and the advance; the height stays as it is.
    float stretch;
    /// Added to the width of every stroke and to the advance, at size 1.
    float weight;
};

Cut cutOf(char32_t character) {
    constexpr char32_t firstIdeograph = 0x2E80;
    // Ideographs have too many strokes to take much weight, and English lines too many letters to take much width.
    constexpr Cut ideographs{.stretch = 1.2F, .weight = 0.004F};
    constexpr Cut digits{.stretch = 1.14F, .weight = 0.032F};
    constexpr Cut letters{.stretch = 1.05F, .weight = 0.018F};
    // Wide enough for the outlines of two words to stay apart.
    constexpr Cut space{.stretch = 1.4F, .weight = 0};
    if (character == U' ')
        return space;
    if (character >= firstIdeograph)
        return ideographs;
    // The colon comes right after 9 in character order, so a time such as 12:30 is cut as digits
    // throughout.
    return character >= U'0' && character <= U':' ? digits : letters;
}

FT_Library startLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    return library;
}

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_F26Dot6 toFixed(float pixels) {
    constexpr int stepsPerPixel = 64;
    return std::lround(pixels * stepsPerPixel);
}

void widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Only the outer border is kept, so the result is the whole letter grown by the radius on
    // every side, not a hollow ring. On success the old glyph is freed and the pointer replaced.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

// The rim is never written, so it relies on a new bitmap being clear. An empty record gives just
// the rim, 2 by 2 pixels. FreeType counts top upwards from the baseline: left 2 and top 20 give
// the offset 1, -21.
GlyphPicture pictureOf(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    Bitmap bitmap(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        const auto row = bitmap.row(y + 1);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t cover = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            row[x + 1] = {cover, cover, cover, cover};
        }
    }
    return {std::move(bitmap), {glyph.left - 1.0F, -glyph.top - 1.0F}};
}

std::string readFont(const std::filesystem::path& file) {
    std::optional<std::string> font = readFile(file);
    if (!font)
        throw std::runtime_error("cannot read the font " + file.string());
    return std::move(*font);
}

} // namespace

// FreeType reads the fonts in place and copies nothing, so the strings must be filled before the
// faces are opened and stay unchanged while they are used.
Typeface::Typeface(const std::filesystem::path& dataFolder)
    : library_(startLibrary(), FT_Done_FreeType), mainFont_(readFont(dataFolder / "font.ttf")),
      fallbackFont_(readFont(dataFolder / "font-fallback.ttf")), main_(open(mainFont_, dataFolder / "font.ttf")),
      fallback_(open(fallbackFont_, dataFolder / "font-fallback.ttf")) {}

FT_Face Typeface::open(const std::string& font, const std::filesystem::path& file) const {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library_.get(), reinterpret_cast<const FT_Byte*>(font.data()),
                           static_cast<FT_Long>(font.size()), 0, &face) != 0)
        throw std::runtime_error("the font " + file.string() + " is damaged");
    return face;
}

FT_Face Typeface::faceFor(char32_t character) const {
    // Index 0 means that the font lacks the character. One that both lack gets the fallback font's
    // sign for a missing glyph.
    return FT_Get_Char_Index(main_, character) != 0 ? main_ : fallback_;
}

float Typeface::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const FT_Face face = faceFor(character);
        FT_Fixed fontUnits = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &fontUnits);
        const Cut cut = cutOf(character);
        // For a letter 500 units wide in a font of 1000 to the em: 1.05 * 0.5 + 0.018 = 0.543.
        entry->second = cut.stretch * static_cast<float>(fontUnits) / face->units_per_EM + cut.weight;
    }
    return entry->second;
}

GlyphPicture Typeface::draw(const GlyphKey& key) const {
    const FT_Face face = faceFor(key.character);
    const Cut cut = cutOf(key.character);
    // With no resolution given, a point is a pixel. A digit at size 100 is set 114 pixels wide and
    // 100 high.
    FT_Set_Char_Size(face, toFixed(key.size * cut.stretch), toFixed(key.size), 0, 0);
    FT_Glyph glyph = nullptr;
    // Emboldening changes the outline in the face's own slot, so it has to come before
    // FT_Get_Glyph copies that outline.
    if (FT_Load_Char(face, key.character, FT_LOAD_NO_HINTING) != 0 ||
        FT_Outline_Embolden(&face->glyph->outline, toFixed(key.size * cut.weight)) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return pictureOf({});
    if (key.outline > 0)
        widen(library_.get(), glyph, key.outline);
    // The glyph becomes a bitmap only on success; after a failure it is still an outline, which
    // the cast below must not touch. Either way one glyph is left to free, once its pixels are
    // copied.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0;
    GlyphPicture picture = pictureOf(drawn ? *reinterpret_cast<FT_BitmapGlyph>(glyph) : FT_BitmapGlyphRec{});
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace platform
