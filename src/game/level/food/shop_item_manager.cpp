#include "game/level/food/shop_item_manager.h"

#include "game/level/context/game_manager.h"
#include "game/tutorials/lesson_hooks.h"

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
    return lessons::next(Lesson::iceCream, {22});
}

bool ShopItemManager::throwAway() {
    return !lessons::running() && dropInBin(*myData);
}

void ShopItemManager::onPutBack() {
    picture().hide();
    GameManager::instance->tempDragFoodPlate = nullptr;
    lessons::back(Lesson::iceCream, {23});
}

} // namespace game
