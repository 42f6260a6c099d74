#pragma once

#include "game/prelude.h"

namespace game {

/// The restaurant screen as the loading clouds and the level reach it. The screen itself (`ShopInforControl`) derives
/// from it and is known here as `RestaurantScreen::instance`.
class RestaurantScreen : public Component {
public:
    static inline Handle<RestaurantScreen> instance;

    // What a level leaves for the screen's next opening.
    static inline bool isOpenUpgrade = false;
    /// A level was won for the first time, so the next card unlocks before the player's eyes.
    static inline bool isOpenNewLevel = false;
    static inline bool isShowXinshou = false;
    /// The player comes from a level's end.
    static inline bool isShowAds = false;

    virtual void close() = 0;
};

} // namespace game
