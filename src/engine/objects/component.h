#pragma once

#include "engine/core/handle.h"
#include "engine/objects/routine.h"

#include <string>

namespace engine {

class Object;
class Schema;

/// One behaviour of an object. Constructors do nothing but set defaults: the scene's values arrive after them.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    /// The name that scenes know its class by.
    const std::string& typeName() const;

    /// A component that is switched off is told that it is hidden and is not updated. Its routines go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Runs the routine up to its first wait. It stops when this object is hidden, and does not start if it is.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines() { ++routineGeneration_; }

    /// Lists the fields that a scene sets and the handlers that it may bind.
    virtual void describe(Schema& /*schema*/) {}

protected:
    /// Once, as soon as the fields are set, even in an object that stays hidden. For widgets; it may touch nothing
    /// outside its own scene or template.
    virtual void built() {}
    /// Once, when the object is first shown; all its fields are set.
    virtual void wake() {}
    virtual void onShow() {}
    /// Once, before the first update and after everything that came with it has woken.
    virtual void start() {}
    virtual void update() {}
    virtual void onHide() {}
    /// Only if it has woken.
    virtual void onDestroy() {}
    /// The window has gained or lost the focus.
    virtual void onFocus(bool /*focused*/) {}

    // Two later phases of the frame, for widgets.
    virtual void animate() {}
    virtual void layOut() {}

private:
    friend class Object;
    friend class Builder;
    friend class Stage;
    friend struct RunningRoutine;
    friend class Scheduler;

    void wakeIfDue();
    void announceVisibility();

    Object* object_ = nullptr;
    unsigned routineGeneration_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
};

} // namespace engine
