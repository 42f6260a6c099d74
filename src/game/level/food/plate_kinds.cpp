/*
 * Adapts the basic dish to several possible bases: orders mark steps from 0 on, and the skewer
 * plate takes one base.
 */
#include "game/level/food/plate_kinds.h"

#include "game/foundation/tasks/task_shop.h"

namespace game {
namespace {

const Registered<FoodPlate2Control> skewerPlate{"FoodPlate2Control"};
const Registered<FoodPlate3Control> plainDish{"FoodPlate3Control"};

} // namespace

void PlateKind::setNeedFood(const std::vector<int>& needList, bool /*isInit*/) {
    setGuestNeedView();
    markSteps(needList, baseStep);
}

// The skewer plate.

bool FoodPlate2Control::canTake(int state) const {
    // A sausage on the plate rules out a skewer and the reverse, but toppings need no base.
    return state <= sausageStep ? !hasAnyStep(skewerStep, sausageStep) : !hasStep(state);
}

void FoodPlate2Control::onEaten() {
    if (foodType != FoodType::shop_plate || !hasStep(skewerStep))
        return;
    PlateKind::onEaten();
    TaskShop::updateChapterTask("1_8");
}

} // namespace game
