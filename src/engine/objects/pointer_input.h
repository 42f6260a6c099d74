#pragma once

#include "engine/objects/object.h"

namespace engine {

/// Turns the device's presses, moves and releases into gestures on objects.
class PointerInput {
public:
    enum class Action { press, move, release };

    void queue(Action action, Vec2 point) { queued_.emplace_back(action, point); }
    void dispatch();
    void cancel() { release(false); }

private:
    friend class Pointer;

    void press(Vec2 point);
    void move(Vec2 point);
    void release(bool mayClick);
    void handOverToScrollView();
    void hover(Object* over);

    std::vector<std::pair<Action, Vec2>> queued_;
    Vec2 position_;
    Vec2 pressedAt_;
    bool down_ = false;
    bool dragged_ = false;
    unsigned activity_ = 0;
    Handle<Object> pressed_;
    /// The object under the pointer, then its ancestors.
    std::vector<Handle<Object>> hovered_;
};

} // namespace engine
