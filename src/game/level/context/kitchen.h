#pragma once

#include "game/prelude.h"

namespace game {

/// The kitchen of the loaded level as the level's screens reach it, whichever restaurant's it is. The restaurants'
/// kitchens (`KitchenManager`) derive from it, so `KitchenManager::current` is this.
class Kitchen : public Component {
public:
    static inline Handle<Kitchen> current;

    /// Shows or hides what the restaurant's lesson is drawn under.
    virtual void showGuideCamera(bool shown) = 0;
};

} // namespace game
