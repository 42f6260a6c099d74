#pragma once

#include "platform/video/bitmap.h"
#include "platform/video/letterbox.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace platform {

/// A window with a current OpenGL ES context.
class Window {
public:
    enum class Mode { windowed, fullScreen, offScreen };

    /// Throws when there is no display or no OpenGL. An off-screen window is the canvas's size and needs no display.
    explicit Window(Mode mode);

    /// A plain dialog with a message that ends the game, for a player who has no terminal to read it in. Returns at
    /// once where there is no display to show it on.
    static void showFailure(const std::string& message);

    void setIcon(const Bitmap& icon);
    void toggleFullScreen();

    /// In real pixels, of which a high-DPI screen has more than the mouse counts.
    Letterbox letterbox() const;
    engine::Vec2 mouseToWorld(int x, int y) const;

    void present();
    /// Waits until everything that was asked for has been drawn.
    void finish();
    /// What has been drawn since the last `present`.
    Bitmap capture() const;

private:
    /// SDL's video, from start to end.
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// Where the window stood, as x, y, width and height, when it was laid over the screen by hand.
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    void enterFullScreen();
    void leaveFullScreen();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::optional<Place> placeBeforeFullScreen_;
};

} // namespace platform
