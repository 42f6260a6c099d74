/*
 * Runs the ice-cream kitchen: it lists the dishes on sale, lays out the counter and puts boxes on
 * it. A box comes either from the creatIceBox handler, which needs a free place, or from the
 * lesson, which gets one that is already begun. Later steps are the business of the plate in the
 * box.
 */
#include "game/kitchens/icecream/shop3_make_food_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/food_plate_control.h"

namespace game {
namespace {

// Has to stay within the flavour range of FoodPlateIceCreamControl, where 1 is the first flavour.
constexpr int vanillaStep = 1;

} // namespace

const Registered<Shop3MakeFoodManager> registered{"Shop3MakeFoodManager"};

// The three candy colours share one entry, and so one time, sales figure and task.
Shop3MakeFoodManager::Shop3MakeFoodManager()
    : KitchenManager({
          {.foods = {FoodType::shop3_IceCream}, .seconds = 10, .sales = 4, .task = "2_10"},
          {.foods = {FoodType::shop3_orange}, .seconds = 10, .sales = 3, .task = "2_12"},
          {.foods = {FoodType::shop3_candy_yellow, FoodType::shop3_candy_red, FoodType::shop3_candy_purple},
           .seconds = 6,
           .sales = 3,
           .task = "2_11"},
      }) {}

void Shop3MakeFoodManager::describe(Schema& schema) {
    KitchenManager::describe(schema);
    boxes_.describe(schema, {"data_canwei", "group_canwei", "pd_iceBox", "group_canweiSuo", "sfx_box_appear"});
    schema.handler("creatIceBox", this, &Shop3MakeFoodManager::creatIceBox);
}

void Shop3MakeFoodManager::wake() {
    KitchenManager::wake();
    instance = this;
}

void Shop3MakeFoodManager::init() {
    showGuideCamera(true);
    boxes_.layOut();
}

void Shop3MakeFoodManager::creatIceBox() {
    // A full counter gives null: no box appears and no cue is raised.
    if (Object* box = boxes_.spawn())
        lessons::raise(Cue::placed, *box);
}

void Shop3MakeFoodManager::creatIceCreamForGuide() {
    Object& box = boxes_.spawnInFirstPlace();
    auto& iceCream = box.require<FoodPlateControl>();
    // The waffle goes in before the flavour, and the lesson gets its target last, when the box is
    // ready to be shown.
    iceCream.setState(FoodPlateControl::baseStep);
    iceCream.setState(vanillaStep);
    lessons::setTarget(LessonTarget::iceCreamBox, box);
}

} // namespace game
