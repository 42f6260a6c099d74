/*
 * Runs the duck kitchen's two counters. The base class's start() calls init() to lay them out and
 * counts the sale streaks handed to the constructor. Each spawn handler fills the first free place
 * and tells the lessons, or does nothing when its counter is full.
 */
#include "game/kitchens/duck/shop4_make_food_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/food/upgrades.h"

namespace game {

const Registered<Shop4MakeFoodManager> registered{"Shop4MakeFoodManager"};

// The sale that opens a window counts towards it: the tea task takes the first cup and two more
// within 5 seconds. Each rule has its own window.
Shop4MakeFoodManager::Shop4MakeFoodManager()
    : KitchenManager({
          {.foods = {FoodType::shop4_tea}, .seconds = 5, .sales = 3, .task = "3_12"},
          {.foods = {FoodType::shop4_jianbing}, .seconds = 8, .sales = 4, .task = "3_10"},
          {.foods = {FoodType::shop4_tanghulu}, .seconds = 5, .sales = 3, .task = "3_11"},
      }) {}

void Shop4MakeFoodManager::describe(Schema& schema) {
    KitchenManager::describe(schema);
    // The names are matched by position to Area::Fields: data, places, item, locks, sound.
    wraps_.describe(schema, {"data_canwei_juanbing", "group_canwei_juanbing", "pd_juanbing", "group_canweiSuo_juanbing",
                             "sfx_box_appear"});
    bowls_.describe(schema,
                    {"data_canwei_mian", "group_canwei_mian", "pd_mian", "group_canweiSuo_mian", "sfx_bowl_appear"});
    schema.field("data_mian", data_mian);
    schema.field("view_suo_mian", view_suo_mian);
    schema.handler("spawnJianbing", this, &Shop4MakeFoodManager::spawnJianbing);
    schema.handler("spawnZhajiangmian", this, &Shop4MakeFoodManager::spawnZhajiangmian);
}

void Shop4MakeFoodManager::wake() {
    // The base version sets `current`, so this override has to call it.
    KitchenManager::wake();
    instance = this;
}

void Shop4MakeFoodManager::init() {
    wraps_.layOut();
    bowls_.layOut();
    // Goes by the noodle pot's item, not by the bowls' own, which layOut() has dealt with.
    view_suo_mian->setActive(upgrades::isUnlocked(*data_mian));
}

void Shop4MakeFoodManager::spawnJianbing() {
    if (Object* wrap = wraps_.spawn())
        lessons::raise(Cue::placed, *wrap);
}

void Shop4MakeFoodManager::spawnZhajiangmian() {
    if (Object* bowl = bowls_.spawn())
        lessons::raise(Cue::placed, *bowl);
}

void Shop4MakeFoodManager::creatZhajiangmianForGuide() {
    // spawn() gives null on a full counter, whereas the lesson must have a bowl to point at.
    Object& bowl = bowls_.spawnInFirstPlace();
    bowl.require<FoodPlateControl>().setState(FoodPlateControl::baseStep);
    lessons::setTarget(LessonTarget::noodleBowl, bowl);
}

} // namespace game
