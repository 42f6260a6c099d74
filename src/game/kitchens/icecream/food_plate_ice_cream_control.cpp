/*
 * Adds two rules to the common plate: an ice cream takes a single flavour, and cream needs a
 * flavour under it. The cream's pictures follow the recorded steps, both on waking and after each
 * new step.
 */
#include "game/kitchens/icecream/food_plate_ice_cream_control.h"

namespace game {
namespace {

const Registered<FoodPlateIceCreamControl> iceCream{"FoodPlateIceCreamControl"};

} // namespace

void FoodPlateIceCreamControl::describe(Schema& schema) {
    PlateKind::describe(schema);
    schema.option("obj_creamList", obj_creamList);
}

void FoodPlateIceCreamControl::wake() {
    PlateKind::wake();
    showCream(hasStep(creamStep)); // an icon in a hidden bubble has its steps before it wakes
}

bool FoodPlateIceCreamControl::canTake(int state) const {
    const bool hasFlavour = hasAnyStep(firstFlavour, lastFlavour);
    // With flavour 3 in the box, flavour 2 is refused here; step 7, the cream, passes on to the
    // check below, which wants a flavour.
    if (state >= firstFlavour && state <= lastFlavour && hasFlavour)
        return false;
    return PlateKind::canTake(state) && (state != creamStep || hasFlavour);
}

void FoodPlateIceCreamControl::markStep(int state) {
    // The base records the step first, so that hasStep() below already sees it.
    PlateKind::markStep(state);
    showCream(hasStep(creamStep));
}

void FoodPlateIceCreamControl::showCream(bool shown) {
    for (const auto& cream : obj_creamList)
        cream->setActive(shown);
}

} // namespace game
