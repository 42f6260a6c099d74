#pragma once

#include "game/prelude.h"

namespace game {

/// Shows the first `count` objects of a row, such as the portions on a stack, and hides the others.
inline void showFirst(const std::vector<Handle<Object>>& row, int count) {
    for (int index = 0; const auto& object : row)
        object->setActive(index++ < count);
}

/// Hides the first `count` objects of a row, such as the padlocks of what is bought, and shows the others.
inline void hideFirst(const std::vector<Handle<Object>>& row, int count) {
    for (int index = 0; const auto& object : row)
        object->setActive(index++ >= count);
}

} // namespace game
