#pragma once

#include "app/options.h"
#include "platform/data_directory.h"
#include "platform/save/save_file.h"
#include "platform/stand_in_host.h"

namespace app {

/// The devices that differ between the window and the driver.
struct Surroundings {
    platform::DataDirectory& data;
    engine::Font& font;
    engine::System& system;
    engine::Renderer* renderer;
    engine::SoundOutput* sound;
    platform::StandInHost::Listener onHostCall;
};

/// One run of the game on a save folder: the engine with its save and its host, and the first scene on its way.
class GameRun {
public:
    GameRun(const Options& options, const Surroundings& surroundings);

    engine::Engine& engine() { return engine_; }
    platform::StandInHost& host() { return host_; }

    void step(engine::DrawList* picture = nullptr);
    /// Gives the game its background notice and waits until what it saves is on the disk. False if that failed.
    bool enterBackground();
    /// The run's last save. When it fails, says so for the player: the latest progress is then lost.
    std::optional<std::string> close();

private:
    void tellHowSavingGoes();

    platform::SaveFile save_;
    platform::StandInHost host_;
    engine::Engine engine_;
    bool saving_ = true;
};

} // namespace app
