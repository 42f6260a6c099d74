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

/// The sushi plate and the tempura bowl: one main piece of several, and side dishes as the last steps.
class FoodPlate5Control : public PlateKind {
public:
    bool canTake(int state) const override;

private:
    int sideDishCount() const;
    void takeStep(int state) override;
    void destroyFood() override;
};

/// The bowl of pineapple fried rice, and the diced pineapple, which is served alone or goes into that bowl.
class FoodPlate6Control : public PlateKind {
public:
    void describe(Schema& schema) override;
    bool canTake(int state) const override { return !hasStep(state); }
    void setNeedFood(const std::vector<int>& needList, bool isInit) override;

private:
    static constexpr int riceStep = 0;
    static constexpr int shrimpStep = 1;

    void takeStep(int state) override;
    void onPickUp() override;
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    /// The bowl under the pointer, if this is something to put into it.
    FoodPlateControl* hoveredBowl() const;
    void showDragged(bool dragged);

    /// The bowl's step for diced pineapple ("boluo rou").
    int blRouOrder = 2;
    Handle<Object> i_item;
    Handle<Object> i_drag;
};

/// The soup ("tang") bowl, which is either empty or full.
class FoodPlate6Control_Tang : public PlateKind {
public:
    bool canTake(int /*state*/) const override { return !hasStep(baseStep); }
    void setNeedFood(const std::vector<int>& needList, bool isInit) override;

private:
    void markStep(int state) override;
    bool throwAway() override;
    void destroyFood() override;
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
