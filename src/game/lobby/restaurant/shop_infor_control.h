#pragma once

#include "game/prelude.h"

namespace game {

/// The screen of the selected restaurant ("shop information"), which lies over the lobby.
class ShopInforControl : public Component {
public:
    static inline Handle<ShopInforControl> instance;

    // What a level leaves for the screen's next opening.
    static inline bool isOpenUpgrade = false;
    static inline bool isOpenNewLevel = false;
    static inline bool isShowXinshou = false;
    static inline bool isShowAds = false;

    void close() { Scenes::unload("ShopInforHUD"); }

private:
    void wake() override { instance = this; }
};

} // namespace game
