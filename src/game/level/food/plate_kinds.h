#pragma once

#include "game/level/food/food_plate_control.h"

namespace game {

/// What the dishes of the later restaurants share: they are held larger, and as they may have several bases, their
/// orders list every step.
class PlateKind : public FoodPlateControl {
public:
    void setNeedFood(const std::vector<int>& needList, bool isInit) override;

protected:
    float heldScale() const override { return bigScale * bigScale; }
    /// Shows or hides one of the dish's pictures, which a dish's scene may leave out.
    static void setActiveIfAny(Object* object, bool active) {
        if (object)
            object->setActive(active);
    }
};

/// The barbecue's plate, for a skewer or a sausage and toppings in any order.
class FoodPlate2Control : public PlateKind {
public:
    static constexpr int skewerStep = 0;
    static constexpr int sausageStep = 1;

    bool canTake(int state) const override;

private:
    bool highlightsFor(int state) const override { return FoodPlateControl::canTake(state); }
    void onEaten() override;
    bool throwAway() override { return dropInBin(getPrice() / 2); }
};

/// A dish with no rule of its own.
class FoodPlate3Control : public PlateKind {};

} // namespace game
