#pragma once

#include "engine/devices.h"
#include "engine/services/date_time.h"

#include <memory>

namespace engine {

struct Runtime;

struct EngineOptions {
    std::uint64_t seed = 0;
    /// The device clock at the first frame; it then follows the frames. Without it the real clock is read.
    std::optional<DateTime> now;
    /// Values that replace those of config.json, as they are typed on a command line.
    std::map<std::string, std::string> settings;
};

/// Runs the game a frame at a time for a shell, a driver or a test. There is one at a time; game code reaches it
/// through the services (Scenes, Time, Prefs and so on). Any call may throw FatalError.
class Engine {
public:
    /// Nothing is on the stage until a scene is asked for with Scenes::load().
    Engine(const Devices& devices, const EngineOptions& options);
    ~Engine();

    /// Runs one frame of 1/60 s. With a list, fills it with that frame's picture.
    void step(DrawList* picture = nullptr);
    /// Fills the list with the stage as it stands.
    void draw(DrawList& picture) const;

    // Input waits for the next frame. Points are world points.
    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    void pressBack();
    void setFocus(bool focused);
    /// Whether what the game stores still reaches the disk, as the save store has found out since it last said.
    void setSaving(bool saving);

    /// Gives the game its background notice and hands what it saves to the save store at once.
    void enterBackground();
    bool quitRequested() const;

private:
    std::unique_ptr<Runtime> runtime_;
};

} // namespace engine
