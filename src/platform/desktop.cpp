/*
 * Ties the engine to SDL: events come in through one handler and go on as presses, moves, focus
 * changes and the back key, while pictures go out through the renderer and the window. The same
 * handler serves the frame-by-frame poll and the sleep while minimised, so input means the same in
 * both. Two flags, minimised_ and closed_, are set by events and end that sleep.
 */
#include "platform/desktop.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <csignal>

namespace platform {
namespace {

/// Closing the terminal that started the game ends it as SIGTERM does, which SDL turns into a request to quit.
void closeOnHangUp() {
    // The call returns the handler that was there before. If the hang-up was being ignored,
    // ignoring it is put back, so the game outlives its terminal.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN); // started through nohup
}

/// A phone's back key, and the keys that stand for it on a keyboard.
bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

} // namespace

Desktop::Desktop(const std::filesystem::path& dataFolder, Typeface& typeface, bool fullScreen)
    : speaker_(dataFolder), window_(fullScreen ? Window::Mode::fullScreen : Window::Mode::windowed),
      renderer_(window_, typeface, dataFolder) {
    window_.setIcon(Bitmap::load(dataFolder / "icon.png"));
    closeOnHangUp();
}

engine::Vec2 Desktop::screenSize() {
    return engine::canvasSize * window_.letterbox().scale();
}

std::string Desktop::locale() {
    // SDL hands over the list as one block that the caller frees, ended by an entry without a
    // language. The first entry is the favourite: "en" with "GB" gives en_GB, and "en" alone gives
    // en.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return {};
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

void Desktop::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log::warning("cannot open {}: {}", url, SDL_GetError());
}

void Desktop::pollInput(engine::Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, engine);
}

void Desktop::waitWhileMinimised(engine::Engine& engine) {
    // Bounds each sleep, so that a quit asked for by a signal is noticed even when no window event
    // comes.
    constexpr int signalCheckMilliseconds = 200;
    speaker_.setSuspended(true);
    for (SDL_Event event; minimised_ && !closed_;)
        if (SDL_WaitEventTimeout(&event, signalCheckMilliseconds))
            handle(event, engine);
    speaker_.setSuspended(false);
}

void Desktop::show(const engine::DrawList& picture) {
    renderer_.draw(picture);
    window_.present();
}

// SDL reports the first finger on a touch screen as the left mouse button.
void Desktop::handle(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine.press(window_.mouseToWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Only a drag counts: motion without the left button held is dropped.
        if (event.motion.state & SDL_BUTTON_LMASK)
            engine.move(window_.mouseToWorld(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine.release();
        break;
    case SDL_KEYDOWN:
        // A key held down sends repeats, which would otherwise go back several screens or flip
        // full screen to and fro.
        if (event.key.repeat)
            break;
        if (isBackKey(event.key.keysym.sym))
            engine.pressBack();
        else if (event.key.keysym.sym == SDLK_F11)
            window_.toggleFullScreen();
        break;
    case SDL_WINDOWEVENT: handle(event.window, engine); break;
    case SDL_QUIT: closed_ = true; break;
    }
}

void Desktop::handle(const SDL_WindowEvent& event, engine::Engine& engine) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.setFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    }
}

} // namespace platform
