/*
 * Runs the Japanese kitchen: it lists the dishes and keeps an area of sushi plates and one of
 * tempura bowls stocked. init() lays out both areas and orders the first filling, and a plate that
 * is destroyed calls spawnFood() again through the shared instance. The refills run as routines,
 * so new plates do not appear within the call itself.
 */
#include "game/kitchens/japanese/shop5_make_food_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/common/unlock_look.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

/// The lid ("gaizi") that lies on an ingredient's tray until the ingredient is unlocked.
class Shop5GaiziStateControl : public UnlockLook {};

// Adds a name to the inherited behaviour, so that the lids have a component of their own.
const Registered<Shop5GaiziStateControl> lid{"Shop5GaiziStateControl"};
const Registered<Shop5MakeFoodManager> kitchen{"Shop5MakeFoodManager"};

} // namespace

Shop5MakeFoodManager::Shop5MakeFoodManager()
    : KitchenManager({
          {.foods = {FoodType::shop5_shousi}, .seconds = 8, .sales = 4, .task = "4_10"},
          {.foods = {FoodType::shop5_tianfuluo}, .seconds = 5, .sales = 3, .task = "4_12"},
          {.foods = {FoodType::shop5_qingjiu}, .seconds = 4, .sales = 3, .task = "4_11"},
      }) {}

void Shop5MakeFoodManager::describe(Schema& schema) {
    KitchenManager::describe(schema);
    plates_.describe(
        schema, {"data_canwei_shousi", "group_canwei_shousi", "pd_shousi", "group_canweiSuo_shousi", "sfx_box_appear"});
    bowls_.describe(schema, {"data_canwei_tianfuluo", "group_canwei_tianfuluo", "pd_tianfuluo",
                             "group_canweiSuo_tianfuluo", "sfx_bowl_appear"});
    schema.field("data_tianfuluo", data_tianfuluo);
    schema.field("view_suo_tianfuluo", view_suo_tianfuluo);
}

void Shop5MakeFoodManager::wake() {
    KitchenManager::wake();
    // FoodPlate5Control reaches the kitchen through this handle when a plate goes.
    instance = this;
}

void Shop5MakeFoodManager::init() {
    plates_.layOut();
    // Registered before spawnFood(), or the lesson could miss the first plate.
    plates_.firstPlaceFilled.add(this, &Shop5MakeFoodManager::showPlateToLesson);
    // Shows the group of the bowls' padlocks once the tempura station is unlocked, before which
    // the bowls have nothing to offer.
    view_suo_tianfuluo->setActive(upgrades::isUnlocked(*data_tianfuluo));
    bowls_.layOut();
    spawnFood();
}

void Shop5MakeFoodManager::spawnFood() {
    // Both areas are refilled whichever dish went; an area without a free place has nothing to
    // fill.
    startRoutine(plates_.refillSoon());
    startRoutine(bowls_.refillSoon());
}

void Shop5MakeFoodManager::showPlateToLesson(Object& plate) {
    lessons::setTarget(LessonTarget::sushiPlate, plate);
}

} // namespace game
