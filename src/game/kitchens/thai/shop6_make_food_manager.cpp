/*
 * Lays out the shrimp grills and the counter for pineapple bowls, and is the meeting point of the
 * Thai stations. They reach it through `instance`, set in wake(): pots and grills post themselves
 * in its hover slots, the raw shrimp reads those, and the pineapple machine asks it for bowls.
 */
#include "game/kitchens/thai/shop6_make_food_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/food/upgrades.h"

namespace game {

const Registered<Shop6MakeFoodManager> registered{"Shop6MakeFoodManager"};

Shop6MakeFoodManager::Shop6MakeFoodManager()
    : KitchenManager({
          {.foods = {FoodType::shop6_boluo}, .seconds = 8, .sales = 4, .task = "5_10"},
          {.foods = {FoodType::shop6_tang}, .seconds = 5, .sales = 3, .task = "5_12"},
          {.foods = {FoodType::shop6_yezhi}, .seconds = 4, .sales = 3, .task = "5_11"},
      }) {}

void Shop6MakeFoodManager::describe(Schema& schema) {
    KitchenManager::describe(schema);
    grills_.describe(schema, {.data = "data_kaoxiaM", .places = "group_kaoxiaMList", .locks = "grillLocks"});
    bowls_.describe(schema, {"data_canwei_boluofanR", "group_canwei_boluofan", "pd_boluofan",
                             "group_canweiSuo_boluofan", "sfx_box_appear"});
    schema.field("view_boluoWan", view_boluoWan);
}

void Shop6MakeFoodManager::wake() {
    KitchenManager::wake();
    instance = this;
}

void Shop6MakeFoodManager::init() {
    grills_.layOut();
    bowls_.layOut();
    bowls_.firstPlaceFilled.add(this, &Shop6MakeFoodManager::showBowlToLesson);
    // Hangs on the upgrade of the bowl counter, not on that of the grills.
    view_boluoWan->setActive(upgrades::isUnlocked(bowls_.data()));
}

void Shop6MakeFoodManager::creatBoluoFanForGuide() {
    // The handle must read as empty once the last bowl is destroyed, or the lesson would get no
    // new one.
    if (boluofanTemp)
        return;
    boluofanTemp = bowls_.spawnInFirstPlaceSilently();
    // A bowl is spawned empty, so its rice is added here.
    boluofanTemp->require<FoodPlateControl>().setState(FoodPlateControl::baseStep);
}

void Shop6MakeFoodManager::showBowlToLesson(Object& bowl) {
    lessons::setTarget(LessonTarget::pineappleBowl, bowl);
}

} // namespace game
