#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/sources/shop5_sushi_type.h"
#include "game/prelude.h"

namespace game {

/// The board on which a piece of sushi is put together.
class Shop5SushiMakeManager : public Component {
public:
    static inline Handle<Shop5SushiMakeManager> instance;

    /// The board, if the pointer is over it and it makes this food.
    static Shop5SushiMakeManager* hovered(FoodType type);

    /// Grows while something that it would take is held over it.
    void setEnterBig(bool isEnter, int state, Shop5SushiType type);
    /// Takes an ingredient as the layer `state` if the recipe allows, and says whether it did.
    bool setState(int state, Shop5SushiType type);

private:
    /// The board itself while the pointer is over it.
    Handle<Shop5SushiMakeManager> tempShop5SushiMake;
    FoodType foodType = FoodType::shop5_shousi;
    /// There is rice on the board.
    bool myBaseState = false;
};

} // namespace game
