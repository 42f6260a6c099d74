#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct SDL_Surface;

namespace platform {

/// A picture in memory, row by row from the top.
class Bitmap {
public:
    /// In this order of bytes, which software renderers draw fastest.
    struct Pixel {
        std::uint8_t blue, green, red, alpha;
    };

    /// A transparent one.
    Bitmap(int width, int height);
    /// Throws when the file cannot be read.
    static Bitmap load(const std::filesystem::path& png);
    void save(const std::filesystem::path& png) const;

    int width() const;
    int height() const;
    std::span<Pixel> pixels() const;
    std::span<Pixel> row(int y) const { return pixels().subspan(y * width(), width()); }
    SDL_Surface* surface() const { return surface_.get(); }

    /// Multiplies colours by their alpha, so that filtering leaves no fringe around a shape.
    void premultiply();

private:
    explicit Bitmap(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

} // namespace platform
