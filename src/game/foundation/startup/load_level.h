#pragma once

#include <memory>
#include <string>

namespace engine {
struct SceneLoad;
}

namespace game {

/// Names the scenes and performs every move between them.
class LoadLevel {
public:
    /// `Game` is the prefix of the six level scenes, which end in their restaurant's number.
    enum class SceneName { LoadingHUD, Lobby, Game, GameHUD, ShopInforHUD, Awheel };

    /// The scene that the loading screen loads; also the last one loaded by name.
    static inline std::string sceneName;
    /// The scene that the loading screen adds on top of it; empty for none.
    static inline std::string addSceneName;

    static std::string nameOf(SceneName scene);
    static bool isLoaded(SceneName scene);
    /// The loading screen is up, or a scene has been asked for and comes with the next frame.
    static bool isMoving();
    /// A level screen is up, or on its way behind the loading screen.
    static bool isLevelUpOrLoading();
    /// The level scene of a restaurant, counted from 0.
    static std::string levelSceneOf(int chapter);

    /// Replaces every loaded scene, without the loading screen.
    static void loadNewScene(std::string name);
    /// The same with `sceneName`.
    static void loadNewScene();
    /// Replaces every loaded scene by way of the loading screen, which then adds `addName` on top.
    static void loadSceneLoadingHUD(std::string name, std::string addName = {});
    static void loadSceneAdd(const std::string& name);
    /// Starts to load a scene in the background, to replace every loaded one.
    static std::shared_ptr<engine::SceneLoad> loadSceneAsync(std::string name);
    static void unLoadSceneAsync(const std::string& name);

    // The usual trips through the loading screen.
    /// To the selected restaurant's kitchen, with the level screen on top.
    static void loadSelectedLevel();
    static void loadLobby();
    /// To the lobby, with the restaurant screen on top.
    static void loadRestaurantScreen();
};

} // namespace game
