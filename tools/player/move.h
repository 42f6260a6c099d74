#pragma once

#include "game/prelude.h"

#include <functional>
#include <optional>

namespace player {

using engine::Object;

/// One thing to do with the hand: a tap on `from`, or a drag from it to `to`.
struct Move {
    engine::Handle<Object> from;
    std::optional<engine::Handle<Object>> to = {};
    /// A drag stays over its target until this holds.
    std::function<bool()> holdUntil = {};
};

/// A move, or nothing that can be done now.
using MaybeMove = std::optional<Move>;

inline Move tap(Object& object) {
    return {object};
}

inline Move drag(Object& from, Object& to) {
    return {from, to};
}

} // namespace player
