/*
 * Splits a plate's steps into main pieces, of which it takes one, and side dishes at the end, each
 * taken once. A plate that goes away asks the kitchen for a refill.
 */
#include "game/kitchens/japanese/food_plate5_control.h"

#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/japanese/shop5_make_food_manager.h"

namespace game {
namespace {

const Registered<FoodPlate5Control> sushiOrTempura{"FoodPlate5Control"};

} // namespace

int FoodPlate5Control::sideDishCount() const {
    switch (foodType) {
    case FoodType::shop5_shousi: return 1;
    case FoodType::shop5_tianfuluo: return 2;
    // With every step a side dish, lastMainPiece becomes -1, so each step is simply taken once.
    default: return stepCount();
    }
}

bool FoodPlate5Control::canTake(int state) const {
    // A sushi plate with 7 steps gives 7 - 1 - 1 = 5: steps 0 to 5 exclude one another, and step 6
    // is the side dish.
    const int lastMainPiece = stepCount() - sideDishCount() - 1;
    return state <= lastMainPiece ? !hasAnyStep(baseStep, lastMainPiece) : !hasStep(state);
}

void FoodPlate5Control::takeStep(int state) {
    PlateKind::takeStep(state);
    // The last step of a sushi plate is its one side dish.
    if (foodType == FoodType::shop5_shousi && state == stepCount() - 1)
        TaskShop::updateChapterTask("4_9");
}

void FoodPlate5Control::destroyFood() {
    if (Shop5MakeFoodManager::instance)
        Shop5MakeFoodManager::instance->spawnFood();
    PlateKind::destroyFood();
}

} // namespace game
