/*
 * Roasts a duck through the cook station's cycle and lays it on the carving board once it is
 * handed over. The oven's skin comes from the level of myData, the raw and roast duck's clips from
 * that of myDuckData.
 */
#include "game/kitchens/duck/shop4_kao_ya_lu_control.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/duck/shop4_cut_food_control.h"
#include "game/level/food/upgrades.h"

namespace game {

const Registered<Shop4KaoYaLuControl> registered{"Shop4KaoYaLuControl"};

void Shop4KaoYaLuControl::describe(Schema& schema) {
    CookStation::describe(schema);
    schema.field("myDuckData", myDuckData);
    schema.field("c_cutFood", c_cutFood);
    schema.field("osso_kaoya", osso_kaoya);
    schema.handler("spawnDuck", this, &Shop4KaoYaLuControl::spawnDuck);
}

void Shop4KaoYaLuControl::start() {
    // Comes before the base start(), which already plays a clip through showState().
    osso_kaoya->setSkin(upgrades::lookName("kaolu", *myData));
    CookStation::start();
}

void Shop4KaoYaLuControl::showState() {
    const Clips clips{.cooking = upgrades::lookName("shengya", *myDuckData),
                      .cooked = upgrades::lookName("shuya", *myDuckData),
                      .burnt = "kaohu"};
    // While the duck is in the hand seenState() is empty, so the oven plays its default "idle"
    // clip.
    osso_kaoya->play(clips.of(seenState()), true);
    i_trans_burnt->setActive(isHeld());
}

void Shop4KaoYaLuControl::onStarted() {
    TaskShop::updateChapterTask("3_7");
    lessons::raise(Cue::started, object());
}

void Shop4KaoYaLuControl::onCooked() {
    CookStation::onCooked();
    lessons::raise(Cue::cooked, object());
}

void Shop4KaoYaLuControl::onHandedOver() {
    // The board's count is set anew, so cuts left on the previous duck are not added to it.
    c_cutFood->spawnDuck();
    lessons::raise(Cue::handedOver, object());
}

} // namespace game
