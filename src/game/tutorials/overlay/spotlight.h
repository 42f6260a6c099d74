#pragma once

#include "game/prelude.h"

namespace game {

/// The room that an object and its hit area take on the screen.
Rect boundsOf(const Object& object);

/// Lifts objects above a lesson's mask. Only their layer changes, so each keeps its place in its tree and its list.
class Spotlight {
public:
    /// Does nothing for no object.
    void lift(Object* object, int layer);
    void putAllBack();

private:
    struct Lifted {
        Handle<Object> object;
        std::optional<int> ownLayer;
        /// The list or map around it, which must not scroll it out of reach.
        Handle<ScrollView> frozen;
    };

    std::vector<Lifted> lifted_;
};

} // namespace game
