#pragma once

#include "app/game_run.h"
#include "engine/core/log.h"
#include "platform/data_directory.h"
#include "platform/video/typeface.h"

namespace driver {

/// What the game has done to the world outside it.
struct Happenings {
    std::vector<std::string> errors;
    std::vector<platform::HostCall> calls;
    std::vector<std::string> sounds;
    std::vector<std::string> urls;
};

/// The machine that a headless game believes it runs on.
struct Machine {
    engine::Vec2 screenSize = engine::canvasSize;
    std::string locale = "zh_CN";
    /// Starts OpenGL at once and keeps the scenes' sheets loaded, as the window does.
    bool keepsSheets = false;
};

/// The whole game with no window and no sound device, stepped by its owner.
class HeadlessGame {
public:
    explicit HeadlessGame(const app::Options& options, const Machine& machine = {});
    ~HeadlessGame();

    engine::Engine& engine() { return run_.engine(); }
    platform::StandInHost& host() { return run_.host(); }
    /// Grows until its reader empties it.
    Happenings& happenings() { return happenings_; }

    /// Cuts short whatever is running. A signal handler may call it.
    static void interrupt();
    /// The game has asked to quit, or has been interrupted.
    bool isOver();

    /// Runs no frames once it is over.
    void step(std::int64_t frames = 1);
    void wait(double seconds);
    /// Lets a move under way end, closes every pop-up, selects a restaurant and a level, both from 0, and runs through
    /// the loading screen until the level is up and takes the player's input.
    void startLevel(int chapter, int level);
    /// The test player plays, until the time is over or the level's end panel is up.
    void autoplay(double seconds);
    /// As the window's close button does, the first time. Says so when the latest progress could not be saved.
    std::optional<std::string> close();

    /// The stage as the real renderer draws it. OpenGL is not started before the first call.
    platform::Bitmap screenshot();
    /// Draws the stage and waits until every pixel is done.
    void draw();

private:
    class Recorder;
    struct Screen;

    /// Until the scene that the last move named is up, with neither the loading screen nor the clouds over it.
    void finishLoading();
    void pressStartOnTitle();
    void waitForPlay();

    Happenings happenings_;
    std::unique_ptr<Recorder> recorder_;
    platform::DataDirectory data_;
    platform::Typeface typeface_;
    std::unique_ptr<Screen> screen_;
    app::GameRun run_;
    bool closed_ = false;
    std::optional<std::string> lostOnClosing_;
};

} // namespace driver
