#pragma once

#include "game/foundation/startup/scene_moment.h"
#include "game/prelude.h"

namespace game {

/// The clouds that cover the screen while a restaurant screen opens behind them.
class CloudControl : public Component {
public:
    /// Set before showing the clouds to go from one restaurant screen to another, which closes the open one.
    static inline bool isJumpShop = false;

    void describe(Schema& schema) override;

private:
    void onShow() override;

    // The animation calls these when the clouds have closed and when they have parted.
    void isMoveDone();
    void disablePiece();

    static Routine openRestaurantScreen(SceneMoment meantFor);

    Sound whoosh = nullptr;
    /// The screen opens only over the scenes that the clouds closed on.
    SceneMoment shownAt;
};

} // namespace game
