#pragma once

#include "game/prelude.h"

namespace game {

/// The restaurant screen as the loading clouds reach it. The screen itself (`ShopInforControl`) derives from it and
/// is known here as `RestaurantScreen::instance`.
class RestaurantScreen : public Component {
public:
    static inline Handle<RestaurantScreen> instance;

    virtual void close() = 0;
};

} // namespace game
