#pragma once

#include "game/level/food/plate_kinds.h"

namespace game {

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

} // namespace game
