/*
 * Runs the pineapple plates and the soup bowl of the Thai kitchen. One class covers both pineapple
 * foods and branches on `foodType`: a diced serving dropped on a fried-rice bowl becomes a step of
 * that bowl and is then destroyed. The soup bowl knows a single step, so it ignores which state it
 * is given, and when destroyed it asks Shop6TangManager for new bowls.
 */
#include "game/kitchens/thai/food_plate6_control.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/thai/shop6_tang_manager.h"
#include "game/level/context/game_manager.h"

namespace game {
namespace {

const Registered<FoodPlate6Control> pineapple{"FoodPlate6Control"};
const Registered<FoodPlate6Control_Tang> soup{"FoodPlate6Control_Tang"};

} // namespace

// Pineapple, diced and with rice.

void FoodPlate6Control::describe(Schema& schema) {
    PlateKind::describe(schema);
    schema.option("blRouOrder", blRouOrder);
    schema.option("i_item", i_item);
    schema.option("i_drag", i_drag);
}

void FoodPlate6Control::setNeedFood(const std::vector<int>& needList, bool isInit) {
    PlateKind::setNeedFood(needList, isInit);
    // In an order, loose pineapple is drawn with the same picture as in the hand.
    if (foodType == FoodType::shop6_boluo)
        showDragged(true);
}

void FoodPlate6Control::takeStep(int state) {
    PlateKind::takeStep(state);
    if (foodType != FoodType::shop6_boluofan)
        return;
    // Diced pineapple, step 2 by default, counts for neither task.
    if (state == riceStep)
        TaskShop::updateChapterTask("5_8");
    else if (state == shrimpStep)
        TaskShop::updateChapterTask("5_9");
}

void FoodPlate6Control::onPickUp() {
    PlateKind::onPickUp();
    showDragged(true);
}

void FoodPlate6Control::onHover() {
    if (FoodPlateControl* bowl = hoveredBowl())
        bowl->setEnterBig(true, riceStep);
}

void FoodPlate6Control::onDrop() {
    // If the bowl refuses the step, nothing is raised or destroyed, so the serving is still there
    // to be put back.
    FoodPlateControl* bowl = hoveredBowl();
    if (!bowl) {
        PlateKind::onDrop();
    } else if (bowl->setState(blRouOrder)) {
        lessons::raise(Cue::dropped, object());
        destroyFood();
    }
}

void FoodPlate6Control::onPutBack() {
    showDragged(false);
    PlateKind::onPutBack();
}

FoodPlateControl* FoodPlate6Control::hoveredBowl() const {
    // Null for a fried-rice bowl, so one that is dragged goes on to PlateKind::onDrop() and isn't
    // put into another bowl.
    return foodType == FoodType::shop6_boluo ? hovered(FoodType::shop6_boluofan) : nullptr;
}

void FoodPlate6Control::showDragged(bool dragged) {
    setActiveIfAny(i_item, !dragged);
    setActiveIfAny(i_drag, dragged);
}

// Soup.

void FoodPlate6Control_Tang::setNeedFood(const std::vector<int>& /*needList*/, bool /*isInit*/) {
    setGuestNeedView();
    // An ordered soup is shown full, whatever the need list holds.
    markStep(baseStep);
}

void FoodPlate6Control_Tang::markStep(int /*state*/) {
    // Recording each state as baseStep lets hasStep(baseStep) alone tell a full bowl from an empty
    // one.
    PlateKind::markStep(baseStep);
    for (const auto& picture : img_foods)
        picture->show();
}

bool FoodPlate6Control_Tang::throwAway() {
    if (hasStep(baseStep))
        return PlateKind::throwAway();
    return !lessons::running() && GameManager::instance->tempRubbish; // an empty bowl costs nothing
}

void FoodPlate6Control_Tang::destroyFood() {
    // The refill can be asked for before this bowl is gone, since spawnTang() only starts a
    // routine that fills the free retainers a moment later.
    if (Shop6TangManager::instance)
        Shop6TangManager::instance->spawnTang();
    PlateKind::destroyFood();
}

} // namespace game
