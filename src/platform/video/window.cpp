#include "platform/video/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

using engine::Vec2;

constexpr Vec2 smallestSize = engine::canvasSize / 3;

template <class Pointer>
Pointer orFail(Pointer made, const std::string& what) {
    if (!made)
        throw std::runtime_error(what + ": " + SDL_GetError());
    return made;
}

Vec2 sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 sizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return engine::canvasSize;
    const Letterbox fit({static_cast<float>(desktop.w), static_cast<float>(desktop.h)});
    return engine::canvasSize * std::min(fit.scale(), 1.0F);
}

SDL_Window* openWindow(Window::Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2 size = mode == Window::Mode::offScreen ? engine::canvasSize : sizeThatFitsDesktop();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The window's pixel format may be chosen for the version asked for; see createContext.
    for (const int major : {3, 2}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        if (SDL_Window* window =
                SDL_CreateWindow("Marmaloo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags))
            return window;
    }
    return nullptr;
}

// OpenGL ES 3 lets the renderer keep its last frame; 2 is enough to draw each one whole.
SDL_GLContext createContext(SDL_Window* window) {
    for (const int major : {3, 2}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        if (SDL_GLContext context = SDL_GL_CreateContext(window))
            return context;
    }
    return nullptr;
}

} // namespace

Window::Video::Video(Mode mode) {
    if (mode == Mode::offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL settles for its off-screen driver and the game would run unseen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open the window on: ") + SDL_GetError());
    // Or an input method would take the keys.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Mode mode)
    : video_(mode), window_(orFail(openWindow(mode), "cannot open the window"), SDL_DestroyWindow),
      context_(orFail(createContext(window_.get()), "cannot start OpenGL"), SDL_GL_DeleteContext) {
    SDL_SetWindowMinimumSize(window_.get(), smallestSize.x, smallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(window_.get(), icon.surface());
}

void Window::toggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Letterbox Window::letterbox() const {
    return Letterbox(sizeOf(window_.get(), SDL_GL_GetDrawableSize));
}

Vec2 Window::mouseToWorld(int x, int y) const {
    return Letterbox(sizeOf(window_.get(), SDL_GetWindowSize)).toWorld({static_cast<float>(x), static_cast<float>(y)});
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::finish() {
    glFinish();
}

Bitmap Window::capture() const {
    const Vec2 size = letterbox().window();
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < picture.height(); ++y)
        glReadPixels(0, picture.height() - 1 - y, picture.width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.row(y).data());
    for (Bitmap::Pixel& pixel : picture.pixels())
        pixel = {.blue = pixel.red, .green = pixel.green, .red = pixel.blue, .alpha = SDL_ALPHA_OPAQUE};
    return picture;
}

} // namespace platform
