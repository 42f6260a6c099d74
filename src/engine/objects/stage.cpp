/*
 * Takes components from their queued start through the phases of each frame to their end.
 * Destruction has two steps: destroyNow() tells the components and moves the objects to the
 * graveyard, and destroyDoomed() frees them. In between, the raw pointers in started_ stay valid.
 */
#include "engine/objects/stage.h"

#include <ranges>

namespace engine {

Stage::Stage() {
    root_.setSize(canvasSize);
    root_.shown_ = true;
}

void Stage::destroyNow(std::vector<Object*> objects) {
    // Setting dying_ here makes a repeated entry, or a second call from within onDestroy(), pass
    // over the object.
    std::erase_if(objects, [](Object* object) { return !object->alive() || std::exchange(object->dying_, true); });
    for (Object* object : objects)
        object->refreshShown();
    for (Object* object : objects)
        for (Component* component : object->allComponents())
            if (std::exchange(component->awake_, false))
                guarded(&component->object(), [&] { component->onDestroy(); });
    for (Object* object : objects) {
        object->expireAll();
        graveyard_.push_back(object->detach());
    }
}

void Stage::runStarts() {
    // A start may show more objects, which join the end of the queue.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = pendingStarts_[i];
        // A component that is not live leaves the queue without being marked as started, so it can
        // be queued again.
        if (!component || !component->live_ || std::exchange(component->started_, true))
            continue;
        started_.push_back(component);
        guarded(&component->object(), [&] { component->start(); });
    }
    pendingStarts_.clear();
}

void Stage::callLive(void (Component::*phase)()) {
    for (Component* component : started_)
        if (component->live_)
            guarded(component->object_, [&] { (component->*phase)(); });
}

void Stage::layOut() {
    // Backwards, so that children have their sizes before their parents place them.
    for (Component* component : std::views::reverse(started_))
        if (component->live_)
            guarded(component->object_, [&] { component->layOut(); });
}

void Stage::announceFocus(bool focused) {
    for (Component* component : started_)
        if (component->live_)
            guarded(component->object_, [&] { component->onFocus(focused); });
}

void Stage::destroyDoomed() {
    // An onDestroy() may doom further objects, so batches are taken until none is left.
    while (!doomed_.empty())
        for (Object* object : std::exchange(doomed_, {}))
            if (object)
                destroyNow({object});
    if (graveyard_.empty())
        return;
    // Something may have been put under an object after it was destroyed.
    for (const auto& object : graveyard_)
        object->expireAll();
    // Must come before the graveyard is cleared, because it reads components that are freed with
    // it.
    std::erase_if(started_, [](const Component* component) { return !component->alive(); });
    graveyard_.clear();
}

} // namespace engine
