#pragma once

#include "player/move.h"

namespace player {

/// The object of the kitchen manager, below which a scene keeps all that is cooked with.
Object& kitchen();

/// The kitchen's object of this name, shown or not. Throws when there is none.
Object& named(std::string_view path);

/// The shown components of a kind, at or below an object.
template <class T>
std::vector<T*> shown(const Object& within = kitchen()) {
    std::vector<T*> found = within.getAll<T>();
    std::erase_if(found, [](const T* component) { return !component->object().shown(); });
    return found;
}

/// The shown places at or below the named object that hold nothing.
int freePlaces(std::string_view path);
/// The named batch machine is at work, or its batch is not out yet.
bool isBusy(std::string_view machine);

Move throwAway(Object& object);

} // namespace player
