#pragma once

#include "game/prelude.h"

namespace game {

/// The pop-up layer as the player state and the loading screen reach it: the level-up panel and the parting of the
/// clouds. The pop-up layer itself (`TipsManager`) derives from it and is known here as `PopupLayer::instance`.
class PopupLayer : public Component {
public:
    static inline Handle<PopupLayer> instance;

    /// Opens the level-up panel a second from now.
    virtual void showLevelUp() = 0;
    /// Lets the clouds part over the screen that has opened behind them.
    virtual void outCloud() = 0;
};

} // namespace game
