/*
 * Holds a picture as an SDL surface that it owns, and reads and writes it as PNG. Loaded and blank
 * pictures alike end up in one 32-bit format, which is what lets the pixels be handled as a plain
 * span of four-byte values.
 */
#include "platform/video/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

constexpr int opaque = 255;

// SDL_image would do this on first use, which is not safe from several threads at once.
void startPngCodec() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

} // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {
    if (!surface)
        throw std::runtime_error(SDL_GetError());
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_BGRA32)) {}

Bitmap Bitmap::load(const std::filesystem::path& png) {
    startPngCodec();
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface)
        throw std::runtime_error("cannot read " + png.string() + ": " + SDL_GetError());
    // Owns the loaded surface, so it is freed even when the conversion fails and the constructor
    // throws.
    const Bitmap asStored(surface);
    return Bitmap(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0));
}

// Through a file of our own, since SDL's own reports success over a file that a full disk has left empty.
void Bitmap::save(const std::filesystem::path& png) const {
    startPngCodec();
    const auto fail = [&png](const std::string& reason) {
        throw std::runtime_error("cannot write " + png.string() + ": " + reason);
    };
    std::FILE* file = std::fopen(png.c_str(), "wb");
    if (!file)
        fail(std::strerror(errno));
    // The stream must leave the file open when it is freed, as the flush and close below are
    // checked by hand.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_FALSE);
    const bool encoded = stream && IMG_SavePNG_RW(surface(), stream, 1) == 0;
    const std::string encoderError = SDL_GetError();
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    // Kept because fclose may change errno.
    const int flushError = errno;
    // The close comes first in the condition, so it happens whatever went before.
    if (std::fclose(file) != 0 || !flushed)
        fail(std::strerror(flushed ? errno : flushError));
    if (!encoded)
        fail(encoderError);
}

int Bitmap::width() const {
    return surface_->w;
}

int Bitmap::height() const {
    return surface_->h;
}

std::span<Bitmap::Pixel> Bitmap::pixels() const {
    // One span covers the picture because rows of four-byte pixels need no padding in SDL.
    return {static_cast<Pixel*>(surface_->pixels), static_cast<std::size_t>(width() * height())};
}

void Bitmap::premultiply() {
    // Adding half of 255 rounds to the nearest: 50 at alpha 100 gives 5127 / 255 = 20, where plain
    // division gives 19. Nothing records that this was done, and a second call would darken the
    // colours again.
    for (Pixel& pixel : pixels())
        if (pixel.alpha != opaque)
            for (std::uint8_t* channel : {&pixel.blue, &pixel.green, &pixel.red})
                *channel = (*channel * pixel.alpha + opaque / 2) / opaque;
}

} // namespace platform
