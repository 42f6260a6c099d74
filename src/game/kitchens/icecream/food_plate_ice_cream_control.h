#pragma once

#include "game/level/food/plate_kinds.h"

namespace game {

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
