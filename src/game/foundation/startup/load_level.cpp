/*
 * Turns moves between scenes into requests to the engine and keeps the destination in two statics.
 * A trip through the loading screen stores sceneName and addSceneName before it asks for
 * LoadingHUD, so both are set when that screen comes up. The direct and background loads replace
 * sceneName only.
 */
#include "game/foundation/startup/load_level.h"

#include "game/foundation/player/game_bean.h"
#include "game/prelude.h"

namespace game {

std::string LoadLevel::nameOf(SceneName scene) {
    // The enum's value is the index here, so the names must keep the order of SceneName.
    constexpr std::array names = {"LoadingHUD", "Lobby", "Game", "GameHUD", "ShopInforHUD", "Awheel"};
    return names.at(static_cast<std::size_t>(scene));
}

bool LoadLevel::isLoaded(SceneName scene) {
    return Scenes::isLoaded(nameOf(scene));
}

bool LoadLevel::isMoving() {
    return !Scenes::isSettled() || isLoaded(SceneName::LoadingHUD);
}

bool LoadLevel::isLevelUpOrLoading() {
    // addSceneName alone does not show that a level is coming, since it can still hold the last
    // trip's value; it counts only during a move.
    return isLoaded(SceneName::GameHUD) || (isMoving() && addSceneName == nameOf(SceneName::GameHUD));
}

std::string LoadLevel::levelSceneOf(int chapter) {
    // Chapter 0 gives "Game1" and chapter 5 gives "Game6".
    return nameOf(SceneName::Game) + std::to_string(chapter + 1);
}

void LoadLevel::loadNewScene(std::string name) {
    sceneName = std::move(name);
    loadNewScene();
}

void LoadLevel::loadNewScene() {
    if (sceneName.empty())
        Log::error("Err SceneName is Null!");
    else
        Scenes::load(sceneName);
}

void LoadLevel::loadSceneLoadingHUD(std::string name, std::string addName) {
    Log::info("Load Scene Name: {}", name);
    sceneName = std::move(name);
    addSceneName = std::move(addName);
    Scenes::load(nameOf(SceneName::LoadingHUD));
}

void LoadLevel::loadSceneAdd(const std::string& name) {
    Scenes::add(name);
}

std::shared_ptr<SceneLoad> LoadLevel::loadSceneAsync(std::string name) {
    Log::info("Load SceneAsync Name: {}", name);
    sceneName = std::move(name);
    return Scenes::loadInBackground(sceneName);
}

void LoadLevel::unLoadSceneAsync(const std::string& name) {
    Scenes::unload(name);
}

void LoadLevel::loadSelectedLevel() {
    loadSceneLoadingHUD(levelSceneOf(GameBean::select_chapter), nameOf(SceneName::GameHUD));
}

void LoadLevel::loadLobby() {
    loadSceneLoadingHUD(nameOf(SceneName::Lobby));
}

void LoadLevel::loadRestaurantScreen() {
    loadSceneLoadingHUD(nameOf(SceneName::Lobby), nameOf(SceneName::ShopInforHUD));
}

} // namespace game
