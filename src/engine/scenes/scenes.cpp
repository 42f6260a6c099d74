/*
 * Turns calls on Scenes into queued requests and carries them out later. Requested scenes are
 * built as soon as carryOutRequests() runs, even those held back, and are then activated strictly
 * in queue order. Afterwards the renderer is told which sheets are still needed. The queue, the
 * loaded list and the kept sheets live in the runtime's SceneLoader, which the static methods of
 * Scenes reach through runtime().
 */
#include "engine/scenes/scenes.h"

#include "engine/runtime.h"
#include "engine/scenes/builder.h"

namespace engine {

namespace {

constexpr float progressWhenBuilt = 0.9F;

} // namespace

// The caller and the queue share the SceneLoad, so clearing allowActivation or reading progress
// works while the request waits.
std::shared_ptr<SceneLoad> SceneLoader::request(Action action, const std::string& name) {
    ++requestCount_;
    return requests_.emplace_back(Request{action, name, std::make_shared<SceneLoad>(), nullptr}).load;
}

void SceneLoader::carryOutRequests() {
    bool changed = buildRequestedScenes();
    // What a scene asks for as it wakes is left for the next frame.
    for (std::size_t due = requests_.size(); due > 0 && requests_.front().load->allowActivation; --due) {
        // The request leaves the queue before it runs. With three waiting and the second held
        // back, the first is carried out here and the third waits behind the second.
        Request next = std::move(requests_.front());
        requests_.pop_front();
        carryOut(std::move(next));
        changed = true;
    }
    if (changed)
        announceSheets();
}

bool SceneLoader::buildRequestedScenes() {
    bool any = false;
    for (Request& each : requests_) {
        // A set built marks work done on an earlier frame, so a scene that is held back for long
        // is built once.
        if (each.action == Action::unload || each.built)
            continue;
        Blueprint& blueprint = runtime().library.scene(each.name);
        each.built = Builder(blueprint.sheets).buildScene(*blueprint.node, each.name);
        each.load->progress = progressWhenBuilt;
        any = true;
    }
    return any;
}

void SceneLoader::carryOut(Request request) {
    std::vector<Object*> leaving;
    // A replace clears the whole list, an unload drops the scenes with that name, and an add drops
    // none.
    std::erase_if(loaded_, [&](const Loaded& scene) {
        const bool leaves =
            request.action == Action::replace || (request.action == Action::unload && scene.name == request.name);
        if (leaves && scene.root)
            leaving.push_back(scene.root);
        return leaves;
    });
    runtime().stage.destroyNow(leaving);
    request.load->progress = 1;
    if (!request.built)
        return;
    loaded_.push_back({request.name, *request.built});
    Scenes::root().addChild(std::move(request.built));
}

void SceneLoader::announceSheets() {
    Renderer* renderer = runtime().devices.renderer;
    if (!renderer)
        return;
    SheetSet sheets = keptSheets_;
    for (const Loaded& scene : loaded_)
        sheets.merge(SheetSet(runtime().library.scene(scene.name).sheets));
    // Scenes that are built but still waiting count too, or their sheets would be missing from the
    // list before activation.
    for (const Request& each : requests_)
        if (each.built)
            sheets.merge(SheetSet(runtime().library.scene(each.name).sheets));
    std::vector<std::string> paths;
    for (const std::string* sheet : sheets)
        paths.push_back(*sheet);
    renderer->keepSheets(paths);
}

void Scenes::load(const std::string& name) {
    loadInBackground(name);
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(const std::string& name) {
    return runtime().scenes.request(SceneLoader::Action::replace, name);
}

void Scenes::add(const std::string& name) {
    runtime().scenes.request(SceneLoader::Action::add, name);
}

void Scenes::unload(const std::string& name) {
    runtime().scenes.request(SceneLoader::Action::unload, name);
}

std::vector<std::string> Scenes::names() {
    std::vector<std::string> result;
    for (const SceneLoader::Loaded& scene : runtime().scenes.loaded_)
        result.push_back(scene.name);
    return result;
}

bool Scenes::isLoaded(const std::string& name) {
    const auto& loaded = runtime().scenes.loaded_;
    return std::ranges::find(loaded, name, &SceneLoader::Loaded::name) != loaded.end();
}

std::uint64_t Scenes::requestCount() {
    return runtime().scenes.requestCount_;
}

bool Scenes::isSettled() {
    return runtime().scenes.requests_.empty();
}

void Scenes::keepAcrossLoads(Object& object) {
    SceneLoader& loader = runtime().scenes;
    for (const SceneLoader::Loaded& scene : loader.loaded_) {
        if (!scene.root || !object.isWithin(*scene.root))
            continue;
        // The scene's sheets are remembered for good, as the object may still draw with them once
        // the scene has left loaded_.
        loader.keptSheets_.merge(SheetSet(runtime().library.scene(scene.name).sheets));
        if (!object.layer())
            object.setLayer(scene.root->layer());
    }
    // Comes last, because the loop finds the scene by the object's place below its root.
    object.setParent(root());
}

Object& Scenes::root() {
    return runtime().stage.root();
}

} // namespace engine
