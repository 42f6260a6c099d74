#include "platform/video/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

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
    // A full-screen window is made windowed and then switched, as F11 does: see enterFullScreen.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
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
    if (mode == Mode::fullScreen)
        enterFullScreen();
}

void Window::showFailure(const std::string& message) {
    // SDL turns SIGTERM and SIGINT into a request to quit, which the dialog never reads: they end the game at once
    // instead, as a failed start. SDL keeps a handler that it finds in place.
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { std::_Exit(EXIT_FAILURE); });
    // A display may turn away a connection that comes at once after the game's window has closed its own.
    constexpr int tries = 3;
    constexpr std::chrono::milliseconds pause(100);
    for (int attempt = 1; attempt <= tries; ++attempt) {
        try {
            const Video video(Mode::windowed);
            // SDL's off-screen driver has no dialog, and SDL would then look for a display of its own to show it on.
            const std::string_view driver = SDL_GetCurrentVideoDriver();
            if (driver == "x11" || driver == "wayland")
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Marmaloo", message.c_str(), nullptr);
            return;
        } catch (const std::runtime_error&) {
            // No display, or not yet: the message has gone to the terminal in any case.
            std::this_thread::sleep_for(pause);
        }
    }
}

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(window_.get(), icon.surface());
}

void Window::toggleFullScreen() {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN)
        leaveFullScreen();
    else
        enterFullScreen();
}

// Full screen is asked of the window manager. Where nothing frames the window, there may be no window manager to
// answer, and SDL would take the window for the screen's size while it keeps its own: the picture would be cut. So an
// unframed window is first laid over the screen, and put back where it stood when it leaves.
void Window::enterFullScreen() {
    SDL_Window* window = window_.get();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    const bool isFramed = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
                          (top != 0 || left != 0 || bottom != 0 || right != 0);
    SDL_Rect screen{};
    if (!isFramed && SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) == 0) {
        Place place;
        SDL_GetWindowPosition(window, &place.x, &place.y);
        SDL_GetWindowSize(window, &place.width, &place.height);
        placeBeforeFullScreen_ = place;
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::leaveFullScreen() {
    SDL_Window* window = window_.get();
    SDL_SetWindowFullscreen(window, 0);
    if (const std::optional<Place> place = std::exchange(placeBeforeFullScreen_, std::nullopt)) {
        SDL_SetWindowSize(window, place->width, place->height);
        SDL_SetWindowPosition(window, place->x, place->y);
    }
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
