#pragma once

#include "game/prelude.h"

namespace game {

/// The bubble that tells for a moment what a closed box holds.
class RewardTip : public Component {
public:
    /// Pops up at an anchored position; one that is up already starts again.
    void showAwardeTips(Vec2 position);

private:
    void onHide() override { showing.kill(); }

    Tween showing;
};

} // namespace game
