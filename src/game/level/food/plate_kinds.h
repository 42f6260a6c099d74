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

/// The noodle bowl, and the duck wrap ("jianbing"), which is folded once there is something in it.
class FoodPlate4Control : public PlateKind {
public:
    void describe(Schema& schema) override;

private:
    void markStep(int state) override;

    Handle<Object> i_jianbing_unfold;
    Handle<Object> i_jianbing_fold;
};

/// The ice-cream box: a waffle, one flavour and toppings, of which the cream needs the flavour under it.
class FoodPlateIceCreamControl : public PlateKind {
public:
    void describe(Schema& schema) override;
    bool canTake(int state) const override;

private:
    static constexpr int firstFlavour = 1;
    static constexpr int lastFlavour = 4;
    static constexpr int creamStep = 7;

    void wake() override;
    void markStep(int state) override;
    void showCream(bool shown);

    std::vector<Handle<Object>> obj_creamList;
};

} // namespace game
