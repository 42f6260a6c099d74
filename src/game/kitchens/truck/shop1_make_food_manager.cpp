#include "game/kitchens/truck/shop1_make_food_manager.h"

#include "game/tutorials/lesson_hooks.h"

namespace game {
namespace {

/// The lesson goes on after the tap that it asked for, and points at the new item if there was room for one.
void advanceLesson(lessons::Steps steps, LessonTarget target, Object* item) {
    if (item)
        lessons::next(Lesson::truck, steps, target, *item);
    else
        lessons::next(Lesson::truck, steps);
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
    instance = this;
}

void Shop1MakeFoodManager::init() {
    showGuideCamera(true);
    lessons::truckKitchenOpened();
    for (Area* area : {&boxes_, &chickenGrill_, &plates_, &baconGrill_})
        area->layOut();
}

void Shop1MakeFoodManager::creatWanziBox() {
    advanceLesson({32}, LessonTarget::chickenBox, boxes_.spawn());
}

void Shop1MakeFoodManager::createPeigenPanzi() {
    advanceLesson({7, 39}, LessonTarget::breadPlate, plates_.spawn());
}

void Shop1MakeFoodManager::createKaoWanzi() {
    advanceLesson({33}, LessonTarget::chicken, spawnOnGrill(chickenGrill_));
}

void Shop1MakeFoodManager::createKaoPeigen() {
    advanceLesson({8}, LessonTarget::bacon, spawnOnGrill(baconGrill_));
}

} // namespace game
