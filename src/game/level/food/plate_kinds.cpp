#include "game/level/food/plate_kinds.h"

#include "game/foundation/tasks/task_shop.h"

namespace game {
namespace {

const Registered<FoodPlate2Control> skewerPlate{"FoodPlate2Control"};
const Registered<FoodPlate3Control> plainDish{"FoodPlate3Control"};
const Registered<FoodPlate4Control> wrapOrNoodles{"FoodPlate4Control"};
const Registered<FoodPlateIceCreamControl> iceCream{"FoodPlateIceCreamControl"};

void setActiveIfAny(Object* object, bool active) {
    if (object)
        object->setActive(active);
}

} // namespace

void PlateKind::setNeedFood(const std::vector<int>& needList, bool /*isInit*/) {
    setGuestNeedView();
    markSteps(needList, baseStep);
}

// The skewer plate.

bool FoodPlate2Control::canTake(int state) const {
    return state <= sausageStep ? !hasAnyStep(skewerStep, sausageStep) : !hasStep(state);
}

void FoodPlate2Control::onEaten() {
    if (foodType != FoodType::shop_plate || !hasStep(skewerStep))
        return;
    PlateKind::onEaten();
    TaskShop::updateChapterTask("1_8");
}

// The duck wrap and the noodles.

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

// Ice cream.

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
    if (state >= firstFlavour && state <= lastFlavour && hasFlavour)
        return false;
    return PlateKind::canTake(state) && (state != creamStep || hasFlavour);
}

void FoodPlateIceCreamControl::markStep(int state) {
    PlateKind::markStep(state);
    showCream(hasStep(creamStep));
}

void FoodPlateIceCreamControl::showCream(bool shown) {
    for (const auto& cream : obj_creamList)
        cream->setActive(shown);
}

} // namespace game
