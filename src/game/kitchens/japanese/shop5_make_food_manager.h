#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

/// The Japanese kitchen, which keeps its places filled with sushi plates and tempura bowls by itself.
class Shop5MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop5MakeFoodManager> instance;

    /// Fills every free place in a moment.
    void spawnFood() {
        startRoutine(plates_.refillSoon());
        startRoutine(bowls_.refillSoon());
    }

private:
    Area plates_;
    Area bowls_;
};

} // namespace game
