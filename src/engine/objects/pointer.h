#pragma once

#include "engine/core/math.h"

#include <optional>

namespace engine {

class Object;

/// The one finger. It is over things only while it is down.
class Pointer {
public:
    /// A world point.
    static Vec2 position();
    static bool isDown();
    /// The topmost object under it whose hit area is on.
    static Object* over();
    /// The object that took the current press.
    static Object* pressed();
    /// Changes with every press, move and release: equal readings mean that nobody touched the screen.
    static unsigned activity();

    /// The topmost object at a world point whose hit area is on.
    static Object* hitAt(Vec2 point);
    /// A world point at which the pointer would now reach the object: a press there goes to it or, if it takes no
    /// presses, the pointer enters it there. Nothing when it is covered or switched off.
    static std::optional<Vec2> reach(const Object& object);
};

} // namespace engine
