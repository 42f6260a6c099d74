#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/food/draggable.h"

namespace game {

/// One prepared piece, such as a waffle or a portion of duck, that a plate of its food type uses up.
class IngredientsControl : public Draggable {
public:
    void describe(Schema& schema) override;

private:
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    void dropOnPlate();

    const ShopUpgradeData* myData = nullptr;
    Sound sfx_down = nullptr;
    FoodType foodType = FoodType::sanmingzhi;
    /// The step that it adds.
    int order = 0;
    /// When this is off, only the bin uses it up.
    bool isDestroy = true;
};

} // namespace game
