#pragma once

#include "engine/objects/object.h"

namespace engine {

/// Owns the tree of objects and takes its components through the phases of a frame.
class Stage {
public:
    Stage();

    Object& root() { return root_; }

    void queueStart(Component& component) { pendingStarts_.emplace_back(component); }
    void queueDestruction(Object& object) { doomed_.emplace_back(object); }
    /// All of them are hidden before any is told of its end, and told before any handle is emptied.
    void destroyNow(std::vector<Object*> objects);

    void runStarts();
    void update() { callLive(&Component::update); }
    void animate() { callLive(&Component::animate); }
    void layOut();
    void announceFocus(bool focused);
    void destroyDoomed();

private:
    void callLive(void (Component::*phase)());

    Object root_;
    std::vector<Handle<Component>> pendingStarts_;
    /// In the order they started.
    std::vector<Component*> started_;
    std::vector<Handle<Object>> doomed_;
    /// Destroyed objects keep their memory to the end of the frame, because their code may still be running.
    std::vector<std::unique_ptr<Object>> graveyard_;
};

} // namespace engine
