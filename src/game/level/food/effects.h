#pragma once

#include "game/prelude.h"

namespace game {

/// Starts or stops the steam, smoke or bubbles of something that cooks.
inline void effPlay(Particles& effect, bool playing) {
    if (playing)
        effect.play();
    else
        effect.stop();
}

} // namespace game
