#pragma once

// The engine's own state. Game code never includes this.

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/objects/pointer_input.h"
#include "engine/objects/scheduler.h"
#include "engine/objects/stage.h"
#include "engine/scenes/library.h"
#include "engine/scenes/scene_loader.h"
#include "engine/services/app.h"
#include "engine/services/catalogue.h"
#include "engine/services/random.h"
#include "engine/services/stores.h"

namespace engine {

struct Runtime {
    Runtime(const Devices& devices, const EngineOptions& options);

    Devices devices;

    std::int64_t frame = 0;
    double elapsed = 0;
    float timeScale = 1;
    std::optional<DateTime> simulatedStart;
    RandomStream chance;
    /// Particles draw from a stream of their own, so that a change of looks never changes a game.
    RandomStream cosmeticChance;

    Catalogue catalogue;
    ConfigStore config;
    PrefStore prefs;
    std::vector<bool> channelsInUse;

    std::map<std::string, Event<const std::string&>> hostCallbacks;
    std::vector<std::pair<std::string, std::string>> postedCallbacks;
    bool callbacksOpen = false;
    Event<> background;
    std::vector<CrashReport> crashReports;
    std::vector<bool> focusChanges;
    std::vector<bool> savingChanges;
    Event<bool> savingChanged;
    bool backQueued = false;
    bool backPressed = false;
    bool quitRequested = false;

    Library library;
    Stage stage;
    SceneLoader scenes;
    PointerInput pointer;
    Tweens tweens;
    Scheduler scheduler;
};

/// Throws when there is no Engine.
Runtime& runtime();
bool hasRuntime();

} // namespace engine
