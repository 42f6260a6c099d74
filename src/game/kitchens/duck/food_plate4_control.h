#pragma once

#include "game/level/food/plate_kinds.h"

namespace game {

/// The noodle bowl, and the duck wrap ("jianbing"), which is folded once there is something in it.
class FoodPlate4Control : public PlateKind {
public:
    void describe(Schema& schema) override;

private:
    void markStep(int state) override;

    Handle<Object> i_jianbing_unfold;
    Handle<Object> i_jianbing_fold;
};

} // namespace game
