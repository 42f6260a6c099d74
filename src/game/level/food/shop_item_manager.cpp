#include "game/level/food/shop_item_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"

namespace game {

const Registered<ShopItemManager> registered{"ShopItemManager"};

void ShopItemManager::describe(Schema& schema) {
    FoodPlateControl::describe(schema);
    schema.field("targetRectTransform", targetRectTransform);
}

void ShopItemManager::wake() {
    FoodPlateControl::wake();
    picture().hide();
}

void ShopItemManager::onPickUp() {
    FoodPlateControl::onPickUp();
    picture().show();
}

bool ShopItemManager::pressInLesson() {
    // A piece of a stock that the lesson has lifted above its mask is carried there; any other on the top canvas.
    const bool isLifted = lessons::holds(LessonRule::shopItemLifted);
    Draggable::pressInLesson();
    return isLifted;
}

bool ShopItemManager::throwAway() {
    return !lessons::running() && dropInBin(*myData);
}

void ShopItemManager::onPutBack() {
    picture().hide();
    GameManager::instance->tempDragFoodPlate = nullptr;
    lessons::raise(Cue::missed, object());
}

} // namespace game
