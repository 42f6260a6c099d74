/*
 * Sets up one shop's kitchen and answers its taps on the raw food. The constructor hands the base
 * class the foods with their figures, `describe` binds the scene's fields and handlers, and `init`
 * lays out the plates and both grills. The three handlers then put items on free places, and two
 * of them tell the lesson when that worked.
 */
#include "game/kitchens/barbecue/shop2_make_food_manager.h"

#include "game/foundation/lessons/lesson_cues.h"

namespace game {

const Registered<Shop2MakeFoodManager> registered{"Shop2MakeFoodManager"};

Shop2MakeFoodManager::Shop2MakeFoodManager()
    : KitchenManager({
          {.foods = {FoodType::shop_plate}, .seconds = 6, .sales = 3, .task = "1_20"},
          {.foods = {FoodType::shop2_beer}, .seconds = 10, .sales = 3, .task = "1_21"},
          {.foods = {FoodType::shop2_shenghao}, .seconds = 5, .sales = 3, .task = "1_22"},
          {.foods = {FoodType::shop2_chip}, .seconds = 10, .sales = 2, .task = "1_19"},
      }) {}

void Shop2MakeFoodManager::describe(Schema& schema) {
    KitchenManager::describe(schema);
    plates_.describe(schema, {"data_canwei", "group_canwei", "pd_plant", "group_suo", "sfx_box_appear"});
    // The grills name no locks and no sound, and `Area::describe` skips a part whose name is
    // empty.
    skewerGrill_.area.describe(schema, {"data_bbqM", "group_bbqM", "pb_bbq_sheng"});
    schema.field("group_kaorou", skewerGrill_.covers);
    schema.field("group_kourouEff", skewerGrill_.embers);
    sausageGrill_.area.describe(schema, {"data_sausageM", "group_sausageM", "pb_sausage_sheng"});
    schema.field("group_xiangchang", sausageGrill_.covers);
    schema.field("group_kaochangEff", sausageGrill_.embers);
    schema.field("guide_panziR", guide_panziR);
    schema.field("guide_kaorouR", guide_kaorouR);
    schema.field("guide_kaoroujiangR", guide_kaoroujiangR);
    schema.field("guide_kaoroujiangShaozi", guide_kaoroujiangShaozi);
    schema.field("guide_chipM", guide_chipM);
    schema.handler("creatPlant", this, &Shop2MakeFoodManager::creatPlant);
    schema.handler("createBbq", this, &Shop2MakeFoodManager::createBbq);
    schema.handler("createSausage", this, &Shop2MakeFoodManager::createSausage);
}

void Shop2MakeFoodManager::wake() {
    KitchenManager::wake();
    instance = this;
}

void Shop2MakeFoodManager::init() {
    showGuideCamera(true);
    plates_.layOut();
    skewerGrill_.layOut();
    sausageGrill_.layOut();
}

void Shop2MakeFoodManager::Grill::layOut() {
    // Has to come first: it switches the places on or off, and the loop below reads that to choose
    // between cover and embers.
    area.layOut();
    for (std::size_t index = 0; index < covers.size(); ++index) {
        // Cover 0 belongs to place `firstCovered`. On the skewer grill that is place 1, so place 0
        // has no cover; on the sausage grill it is place 0. Each cover needs a place and embers to
        // match, since `at` throws when the index is out of range.
        const bool inUse = area.places().at(firstCovered + index)->object().active();
        covers[index]->setActive(!inUse);
        embers.at(index)->setActive(inUse);
    }
}

void Shop2MakeFoodManager::creatPlant() {
    // `spawn` gives null when no place is free, and the lesson then hears nothing.
    if (Object* plate = plates_.spawn())
        lessons::raise(Cue::placed, *plate);
}

void Shop2MakeFoodManager::createBbq() {
    // The cue depends on an item having been put down, so a tap on a full grill does not move the
    // lesson on.
    if (spawnOnGrill(skewerGrill_.area))
        lessons::raise(Cue::started);
}

void Shop2MakeFoodManager::createSausage() {
    spawnOnGrill(sausageGrill_.area);
}

} // namespace game
