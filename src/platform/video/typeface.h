#pragma once

#include "engine/devices.h"
#include "platform/video/bitmap.h"

#include <string>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

/// A character at a size in pixels: the letter itself or, with an outline width, the wider shape beneath it.
struct GlyphKey {
    char32_t character;
    float size;
    float outline;

    friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
};

/// A white glyph with a clear pixel all round.
struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left, y down.
    engine::Vec2 offset;
};

/// The game's font, and a second one for the signs that it lacks.
class Typeface final : public engine::Font {
public:
    explicit Typeface(const std::filesystem::path& dataFolder);

    float advance(char32_t character) override;
    GlyphPicture draw(const GlyphKey& key) const;

private:
    FT_FaceRec_* open(const std::string& font, const std::filesystem::path& file) const;
    FT_FaceRec_* faceFor(char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    // The fonts stay in memory, so that a glyph drawn for the first time in the middle of a level waits for no disk.
    std::string mainFont_;
    std::string fallbackFont_;
    // The library owns its faces.
    FT_FaceRec_* main_;
    FT_FaceRec_* fallback_;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace platform
