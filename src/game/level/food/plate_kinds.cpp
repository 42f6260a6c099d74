#include "game/level/food/plate_kinds.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/japanese/shop5_make_food_manager.h"
#include "game/kitchens/thai/shop6_tang_manager.h"
#include "game/level/context/game_manager.h"

namespace game {
namespace {

const Registered<FoodPlate2Control> skewerPlate{"FoodPlate2Control"};
const Registered<FoodPlate3Control> plainDish{"FoodPlate3Control"};
const Registered<FoodPlate4Control> wrapOrNoodles{"FoodPlate4Control"};
const Registered<FoodPlate5Control> sushiOrTempura{"FoodPlate5Control"};
const Registered<FoodPlate6Control> pineapple{"FoodPlate6Control"};
const Registered<FoodPlate6Control_Tang> soup{"FoodPlate6Control_Tang"};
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

// Sushi and tempura.

int FoodPlate5Control::sideDishCount() const {
    switch (foodType) {
    case FoodType::shop5_shousi: return 1;
    case FoodType::shop5_tianfuluo: return 2;
    default: return stepCount();
    }
}

bool FoodPlate5Control::canTake(int state) const {
    const int lastMainPiece = stepCount() - sideDishCount() - 1;
    return state <= lastMainPiece ? !hasAnyStep(baseStep, lastMainPiece) : !hasStep(state);
}

void FoodPlate5Control::takeStep(int state) {
    PlateKind::takeStep(state);
    if (foodType == FoodType::shop5_shousi && state == stepCount() - 1)
        TaskShop::updateChapterTask("4_9");
}

void FoodPlate5Control::destroyFood() {
    if (Shop5MakeFoodManager::instance)
        Shop5MakeFoodManager::instance->spawnFood();
    PlateKind::destroyFood();
}

// Pineapple, diced and with rice.

void FoodPlate6Control::describe(Schema& schema) {
    PlateKind::describe(schema);
    schema.option("blRouOrder", blRouOrder);
    schema.option("i_item", i_item);
    schema.option("i_drag", i_drag);
}

void FoodPlate6Control::setNeedFood(const std::vector<int>& needList, bool isInit) {
    PlateKind::setNeedFood(needList, isInit);
    if (foodType == FoodType::shop6_boluo)
        showDragged(true);
}

void FoodPlate6Control::takeStep(int state) {
    PlateKind::takeStep(state);
    if (foodType != FoodType::shop6_boluofan)
        return;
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
    return foodType == FoodType::shop6_boluo ? hovered(FoodType::shop6_boluofan) : nullptr;
}

void FoodPlate6Control::showDragged(bool dragged) {
    setActiveIfAny(i_item, !dragged);
    setActiveIfAny(i_drag, dragged);
}

// Soup.

void FoodPlate6Control_Tang::setNeedFood(const std::vector<int>& /*needList*/, bool /*isInit*/) {
    setGuestNeedView();
    markStep(baseStep);
}

void FoodPlate6Control_Tang::markStep(int /*state*/) {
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
    if (Shop6TangManager::instance)
        Shop6TangManager::instance->spawnTang();
    PlateKind::destroyFood();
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
