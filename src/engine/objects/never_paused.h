#pragma once

#include "engine/objects/object.h"
#include "engine/services/time.h"

namespace engine {

/// Keeps the routines, tweens, clips and particles of its object and all below it going at time scale 0.
class NeverPaused : public Component {};

/// The seconds that pass for an object in this frame.
inline float deltaFor(const Object& object) {
    return Time::scale() == 0 && object.getAbove<NeverPaused>() ? Time::frameSeconds : Time::delta();
}

} // namespace engine
