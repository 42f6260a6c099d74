#pragma once

#include "engine/animation/tween.h"

namespace engine {

/// Keeps the running tweens and moves them on.
class Tweens {
public:
    /// Called when the tween begins; returns what applies a share of the way.
    using Begin = std::function<std::function<void(float)>()>;

    Tween add(const Object& target, float seconds, Begin begin);
    void advance();

private:
    friend class Tween;
    std::vector<std::shared_ptr<TweenState>> running_;
};

} // namespace engine
