/*
 * Sets up one kitchen's four areas and turns taps on its trays into new items. describe ties the
 * areas to scene data and the trays' handlers to methods, and init lays the areas out. From then
 * on each handler puts an item into one area and passes the result, which may be null, to
 * tellLessons. Boxes and plates report Cue::placed, the two grills Cue::started.
 */
#include "game/kitchens/truck/shop1_make_food_manager.h"

#include "game/foundation/lessons/lesson_cues.h"

namespace game {
namespace {

/// Tells the lessons of a tap on a tray, and of the new item if there was room for one.
void tellLessons(Cue cue, Object* item) {
    // A null item must not be dereferenced, so the cue then goes out bare and the lessons still
    // hear of the tap.
    if (item)
        lessons::raise(cue, *item);
    else
        lessons::raise(cue);
}

} // namespace

const Registered<Shop1MakeFoodManager> registered{"Shop1MakeFoodManager"};

Shop1MakeFoodManager::Shop1MakeFoodManager()
    : KitchenManager({
          {.foods = {FoodType::sanmingzhi}, .seconds = 6, .sales = 2, .task = "0_23"},
          {.foods = {FoodType::wanzi}, .seconds = 10, .sales = 2, .task = "0_22"},
          {.foods = {FoodType::baomihua}, .seconds = 5, .sales = 2, .task = "0_25"},
          {.foods = {FoodType::kele}, .seconds = 10, .sales = 2, .task = "0_24"},
      }) {}

void Shop1MakeFoodManager::describe(Schema& schema) {
    KitchenManager::describe(schema);
    boxes_.describe(schema, {"data_wanziR", "group_wanziR", "pd_wanziBox", "lock_jipai_canwei", "sfx_box_appear"});
    plates_.describe(schema,
                     {"data_hanbaoR", "group_hanbaoR", "pb_hanbaoPanzi", "lock_mianbao_canwei", "sfx_bread_appear"});
    chickenGrill_.describe(schema, {"data_wanziM", "group_wanziM", "pb_wanzi_sheng"});
    baconGrill_.describe(schema, {"data_peigenM", "group_peigenM", "pb_peigen_sheng"});
    schema.handler("creatWanziBox", this, &Shop1MakeFoodManager::creatWanziBox);
    schema.handler("createPeigenPanzi", this, &Shop1MakeFoodManager::createPeigenPanzi);
    schema.handler("createKaoWanzi", this, &Shop1MakeFoodManager::createKaoWanzi);
    schema.handler("createKaoPeigen", this, &Shop1MakeFoodManager::createKaoPeigen);
}

void Shop1MakeFoodManager::wake() {
    KitchenManager::wake();
    // The latest kitchen to wake replaces the one before it.
    instance = this;
}

void Shop1MakeFoodManager::init() {
    showGuideCamera(true);
    lessons::raise(Cue::kitchenOpened);
    // The list holds addresses so that layOut works on the members themselves. An area added to
    // this kitchen belongs here as well as in describe.
    for (Area* area : {&boxes_, &chickenGrill_, &plates_, &baconGrill_})
        area->layOut();
}

void Shop1MakeFoodManager::creatWanziBox() {
    tellLessons(Cue::placed, boxes_.spawn());
}

void Shop1MakeFoodManager::createPeigenPanzi() {
    tellLessons(Cue::placed, plates_.spawn());
}

void Shop1MakeFoodManager::createKaoWanzi() {
    tellLessons(Cue::started, spawnOnGrill(chickenGrill_));
}

void Shop1MakeFoodManager::createKaoPeigen() {
    tellLessons(Cue::started, spawnOnGrill(baconGrill_));
}

} // namespace game
