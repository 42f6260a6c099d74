/*
 * Moves a component through its life: it wakes once when its object is first shown, then hears
 * onShow() and onHide() in turn as its visibility changes.
 */
#include "engine/objects/component.h"

#include "engine/runtime.h"
#include "engine/scenes/schema.h"

namespace engine {

const std::string& Component::typeName() const {
    static const std::string unregistered = "Component";
    const ComponentType* type = ComponentType::of(*this);
    return type ? type->name : unregistered;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    announceVisibility();
}

RoutineHandle Component::startRoutine(Routine routine) {
    return runtime().scheduler.start(*this, std::move(routine));
}

void Component::wakeIfDue() {
    if (object_->shown() && !std::exchange(awake_, true))
        guarded(object_, [this] { wake(); });
}

void Component::announceVisibility() {
    const bool live = awake_ && enabled_ && object_->shown();
    // Only a real change goes on, so repeated calls do no harm: switching off a component in a
    // hidden object calls nothing.
    if (live == std::exchange(live_, live))
        return;
    if (live && !started_)
        runtime().stage.queueStart(*this);
    guarded(object_, [&] { live ? onShow() : onHide(); });
}

} // namespace engine
