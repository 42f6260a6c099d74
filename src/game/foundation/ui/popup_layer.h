#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

/// The pop-up layer as the lower folders reach it: a toast, a fee that floats up, the level-up panel and the parting
/// of the clouds. The pop-up layer itself (`TipsManager`) derives from it and is known here as `PopupLayer::instance`.
class PopupLayer : public Component {
public:
    static inline Handle<PopupLayer> instance;

    virtual void showTipes(const std::string& str) = 0;
    /// A fee that floats up from a world point.
    virtual void create_t_deductGold(int num, Vec2 position) = 0;

    /// Opens the level-up panel a second from now.
    virtual void showLevelUp() = 0;
    /// Lets the clouds part over the screen that has opened behind them.
    virtual void outCloud() = 0;
};

} // namespace game
