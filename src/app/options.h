#pragma once

#include "engine/engine.h"

#include <filesystem>

namespace app {

/// How one run of the game is set up.
struct Options {
    /// Empty for the player's own.
    std::filesystem::path saveDir;
    /// More scenes and rigs, besides the game's.
    std::filesystem::path extraData;
    std::string firstScene = "Boot";
    bool standInHost = false;
    std::optional<engine::DateTime> hostTime;
    bool fullScreen = false;
    engine::EngineOptions engine;
};

} // namespace app
