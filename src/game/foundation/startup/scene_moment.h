#pragma once

#include "game/prelude.h"

namespace game {

/// The scenes as they stood when a wait began, for what opens at its end: a pop-up or a screen that was meant for the
/// town must not open over a level that was started meanwhile. The moment holds while no scene has been asked to load,
/// leave or come on top since, and none was about to when it was taken.
class SceneMoment {
public:
    SceneMoment() : requests_(Scenes::requestCount()), wasSettled_(Scenes::isSettled()) {}

    [[nodiscard]] bool holds() const { return wasSettled_ && Scenes::requestCount() == requests_; }

private:
    std::uint64_t requests_;
    bool wasSettled_;
};

} // namespace game
