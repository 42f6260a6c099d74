/*
 * Extends PlateKind with a wrap that folds when a step is marked. Both pictures are optional, and
 * nothing here unfolds the wrap again.
 */
#include "game/kitchens/duck/food_plate4_control.h"

namespace game {
namespace {

const Registered<FoodPlate4Control> wrapOrNoodles{"FoodPlate4Control"};

} // namespace

void FoodPlate4Control::describe(Schema& schema) {
    PlateKind::describe(schema);
    schema.option("i_jianbing_unfold", i_jianbing_unfold);
    schema.option("i_jianbing_fold", i_jianbing_fold);
}

void FoodPlate4Control::markStep(int state) {
    PlateKind::markStep(state);
    setActiveIfAny(i_jianbing_unfold, false);
    setActiveIfAny(i_jianbing_fold, true);
}

} // namespace game
