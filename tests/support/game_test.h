#pragma once

#include "driver/headless_game.h"
#include "game/prelude.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace test {

/// Runs the real game with no window, on a save folder of its own, and plays it through the pointer. What cannot be
/// found, reached or waited for throws, which fails the test there; so does any logged error that was not expected.
class GameTest : public testing::Test {
protected:
    using Object = engine::Object;
    using Vec2 = engine::Vec2;

    GameTest();
    void TearDown() override;

    // Before booting.

    /// A switch of config.json, as on the command line.
    void set(const std::string& name, const std::string& value) { options.engine.settings[name] = value; }
    void useHost() { options.standInHost = true; }
    /// Times are written "2019-06-05T12:00:00". A host time brings the host, and may also be set while running.
    void setHostTime(std::string_view time);
    void setDeviceTime(std::string_view time);
    /// A time written as above; a text that is not one throws.
    static engine::DateTime timeAt(std::string_view time);
    /// A time as the save holds it.
    static std::string ticksAt(std::string_view time) { return std::to_string(timeAt(time).ticks); }
    /// Puts a value into the save file.
    void preset(const std::string& key, int value);
    void preset(const std::string& key, const std::string& value);
    /// Plays in a process of its own, which boots and then closes the game. A boot after this is a restart.
    void earlierRun(const std::function<void()>& play);

    /// Starts the game; no frame has run yet.
    void launch();
    /// Starts the game and runs it until the lobby is up.
    void boot();
    /// Starts with this scene alone, the game's or one of tests/assets, and runs its first frame. The host's callbacks
    /// arrive from the start.
    void bootScene(const std::string& name);
    /// As the window's close button does.
    void close() { game().close(); }

    // Time.

    void step(int frames = 1) { game().step(frames); }
    void wait(double seconds) { game().wait(seconds); }
    void waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    /// Until the scene is loaded and the loading screen has gone.
    void waitForScene(const std::string& name);

    // Finding shown objects. Of several that fit, one that the pointer can reach wins, and then the topmost.

    /// By the end of its path, where levels may be left out: "close", "settings/close".
    static Object& find(std::string_view path);
    static bool isShown(std::string_view path);
    /// By a handler as its scene binds it: "RubbishControl.enter", "LobbyControl.onClick_ShowShopInfor(0)".
    static Object& withHandler(const std::string& binding);
    /// The label whose text holds this one.
    static Object& withText(std::string_view text);
    static bool showsText(std::string_view text);
    /// The text of the first shown label at or below the path.
    static std::string textOf(std::string_view path);
    static bool canReach(const Object& object) { return engine::Pointer::reach(object).has_value(); }
    /// A world point at which the pointer reaches the object or, for a button's label or icon, the button.
    static Vec2 pointOn(const Object& object);

    // Input, each followed by a frame. Points are world points.

    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    void tap(Vec2 point);
    void tap(const Object& object) { tap(pointOn(object)); }
    void tap(std::string_view path) { tap(find(path)); }
    /// Taps the object with this handler, waiting a little for it to come within reach.
    void click(const std::string& binding);
    void drag(Vec2 from, Vec2 to);
    void drag(const Object& from, const Object& to);
    void back();
    void setFocus(bool focused);
    void hostCallback(const std::string& name, const std::string& text = {});

    // What the game has done.

    /// Each call of this host method, as the JSON `[method, arguments...]`.
    std::vector<std::string> calls(std::string_view method);
    std::vector<std::string>& sounds() { return game().happenings().sounds; }
    /// Fails unless an error holding this text has been logged, and forgives every such error.
    void expectError(std::string_view text);
    /// Writes build/PRESET/shots/NAME.png.
    void shot(const std::string& name);

    driver::HeadlessGame& game();

    app::Options options;
    driver::Machine machine;

private:
    void slideAndRelease(Vec2 from, Vec2 to);
    void failOnLoggedErrors();

    TempFolder saveFolder_;
    std::unique_ptr<driver::HeadlessGame> game_;
};

} // namespace test
