#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/sources/drag_source.h"

namespace game {

/// A topping ("accessory") for the plates of one food type, or an ingredient for the wok.
class AccessoriesItemControl : public DragSource {
public:
    void describe(Schema& schema) override;

private:
    bool pressInLesson() override;
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    void dropOnPlate();
    void dropInWok();
    int step() const { return order + 1; }

    FoodType foodType = FoodType::sanmingzhi;
    /// Its number among the dish's toppings, which follow the base.
    int order = 0;
    /// Which of the wok's two ingredients it is.
    int ingredientsIndex = 0;
};

} // namespace game
