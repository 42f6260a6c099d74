#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/sources/drag_source.h"

namespace game {

class Wok;

/// A topping ("accessory") for the plates of one food type, or an ingredient for the wok.
class AccessoriesItemControl : public DragSource {
public:
    void describe(Schema& schema) override;

private:
    void onPickUp() override;
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    void dropOnPlate();
    /// A wok ingredient tapped where it lies goes into the wok as if it had been carried there.
    bool isTap() const;
    void dropInWok(Wok* wok);
    int step() const { return order + 1; }

    FoodType foodType = FoodType::sanmingzhi;
    /// Its number among the dish's toppings, which follow the base.
    int order = 0;
    /// Which of the wok's two ingredients it is.
    int ingredientsIndex = 0;
    /// Where a tap sends a wok ingredient, to save the drag.
    Handle<Wok> wok_;
    Vec2 pressedAt_;
};

} // namespace game
