#pragma once

#include "engine/services/time.h"

namespace game {

/// The seconds left of cooking, filling or burning.
class Countdown {
public:
    /// A lesson does not keep the player waiting: most stations then start two thirds of the way through.
    static constexpr float lessonSpeedUp = 3;

    void start(float seconds) { left_ = full_ = seconds; }
    void hurry() { left_ = full_ / lessonSpeedUp; }
    /// Takes off the time of this frame.
    void advance() { left_ -= engine::Time::delta(); }

    float left() const { return left_; }
    bool isOver() const { return left_ <= 0; }
    /// From 0 to 1.
    float progress() const { return isOver() ? 1 : 1 - left_ / full_; }

private:
    float left_ = 0;
    float full_ = 0;
};

} // namespace game
