#include "platform/video/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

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
    const Bitmap asStored(surface);
    return Bitmap(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0));
}

void Bitmap::save(const std::filesystem::path& png) const {
    startPngCodec();
    if (IMG_SavePNG(surface(), png.c_str()) != 0)
        throw std::runtime_error("cannot write " + png.string() + ": " + SDL_GetError());
}

int Bitmap::width() const {
    return surface_->w;
}

int Bitmap::height() const {
    return surface_->h;
}

std::span<Bitmap::Pixel> Bitmap::pixels() const {
    return {static_cast<Pixel*>(surface_->pixels), static_cast<std::size_t>(width() * height())};
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels())
        if (pixel.alpha != opaque)
            for (std::uint8_t* channel : {&pixel.blue, &pixel.green, &pixel.red})
                *channel = (*channel * pixel.alpha + opaque / 2) / opaque;
}

} // namespace platform
