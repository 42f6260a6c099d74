#pragma once

#include "engine/engine.h"
#include "platform/audio/speaker.h"
#include "platform/video/window_renderer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace platform {

/// The desktop around the game: its window, its sound, the mouse and the keys.
class Desktop final : public engine::System {
public:
    Desktop(const std::filesystem::path& dataFolder, Typeface& typeface, bool fullScreen);

    engine::Renderer& renderer() { return renderer_; }
    engine::SoundOutput& sound() { return speaker_; }

    engine::Vec2 screenSize() override;
    std::string locale() override;
    void openUrl(const std::string& url) override;

    /// Hands the input that has arrived to the engine.
    void pollInput(engine::Engine& engine);
    /// Silences the game and sleeps until its window is back or closed.
    void waitWhileMinimised(engine::Engine& engine);
    void show(const engine::DrawList& picture);

    bool minimised() const { return minimised_; }
    /// By the close button, SIGTERM, SIGINT or SIGHUP.
    bool closed() const { return closed_; }

private:
    void handle(const SDL_Event& event, engine::Engine& engine);
    void handle(const SDL_WindowEvent& event, engine::Engine& engine);

    Speaker speaker_;
    Window window_;
    WindowRenderer renderer_;
    bool minimised_ = false;
    bool closed_ = false;
};

} // namespace platform
