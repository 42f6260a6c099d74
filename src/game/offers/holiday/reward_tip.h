#pragma once

#include "game/prelude.h"

namespace game {

/// The bubble that tells for a moment what a closed box holds.
class RewardTip : public Component {
public:
    void describe(Schema& schema) override;

    /// Pops up at an anchored position; one that is up already starts again.
    void showAwardeTips(Vec2 position);

private:
    void wake() override;
    void onHide() override { showing.kill(); }
    /// Slides the bubble sideways into `within`, leaving its tail where it points.
    void keepInside();

    /// Optional: the bubble, its tail, and what the bubble must not pass.
    Handle<Object> bubble;
    Handle<Object> tail;
    Handle<Object> within;
    float bubbleX = 0;
    float tailX = 0;
    Tween showing;
};

} // namespace game
