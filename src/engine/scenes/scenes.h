#pragma once

#include "engine/objects/object.h"

#include <cstdint>

namespace engine {

/// A scene on its way in.
struct SceneLoad {
    /// Stops at 0.9 until the scene is activated, and is 1 then.
    float progress = 0;
    bool allowActivation = true;
};

/// The loaded scenes. Requests are carried out at the start of the next frame, in the order they were made; one that
/// is held back keeps those behind it waiting.
class Scenes {
public:
    /// Replaces every loaded scene.
    static void load(const std::string& name);
    static std::shared_ptr<SceneLoad> loadInBackground(const std::string& name);
    /// Adds the scene on top of the loaded ones.
    static void add(const std::string& name);
    static void unload(const std::string& name);

    static std::vector<std::string> names();
    static bool isLoaded(const std::string& name);
    /// How many requests have been made in this run, carried out or not. While it stays the same, the loaded scenes do.
    static std::uint64_t requestCount();
    /// No request is waiting to be carried out.
    static bool isSettled();

    /// Takes the object out of its scene, so that it stays for the rest of the run.
    static void keepAcrossLoads(Object& object);

    /// The parent of all scenes and kept objects.
    static Object& root();
};

} // namespace engine
