/*
 * Queues scene requests and keeps the list of loaded scenes; Scenes files the requests as a
 * friend, and carryOutRequests() works them off from the front of the queue.
 */
#pragma once

#include "engine/scenes/library.h"
#include "engine/scenes/scenes.h"

#include <deque>

namespace engine {

/// The state behind Scenes: what is loaded, and the requests that wait.
class SceneLoader {
public:
    void carryOutRequests();

private:
    friend class Scenes;

    enum class Action { replace, add, unload };
    struct Request {
        Action action;
        std::string name;
        std::shared_ptr<SceneLoad> load;
        // Null for an unload, and for other requests until their scene is built.
        std::unique_ptr<Object> built;
    };
    struct Loaded {
        std::string name;
        Handle<Object> root;
    };

    std::shared_ptr<SceneLoad> request(Action action, const std::string& name);
    bool buildRequestedScenes();
    void carryOut(Request request);
    void announceSheets();

    std::deque<Request> requests_;
    std::uint64_t requestCount_ = 0;
    std::vector<Loaded> loaded_;
    // Sheets of the scenes from which objects were kept, held even after those scenes leave.
    SheetSet keptSheets_;
};

} // namespace engine
