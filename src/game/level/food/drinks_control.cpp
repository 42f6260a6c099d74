/*
 * Fills a cup over time and then lets it be carried like any other dish. startFilling ties the cup
 * to its machine and blocks touches, update runs the countdown until finishFilling opens the cup
 * to presses, and destroyFood makes the machine refill the slot. isFull_ switches between the two
 * halves: it stops update and allows the pick-up.
 */
#include "game/level/food/drinks_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/drinks_manager.h"
#include "game/level/food/loop_sound.h"
#include "game/level/food/timer_ring.h"
#include "game/level/screen/game_hud.h"

#include <algorithm>

namespace game {

const Registered<DrinksControl> registered{"DrinksControl"};

void DrinksControl::describe(Schema& schema) {
    FoodPlateControl::describe(schema);
    schema.option("img_empty", img_empty);
    schema.option("img_full", img_full);
    schema.option("img_drag", img_drag);
    schema.option("img_rising", img_rising);
    schema.field("timer", timer);
    schema.field("sfx_drinkM_making", sfx_drinkM_making);
}

void DrinksControl::setNeedFood(const std::vector<int>& /*needList*/, bool /*isInit*/) {
    setGuestNeedView();
    // Marking the icon full keeps update from running a countdown and reaching for a machine it
    // was not given.
    isFull_ = true;
    showLook(Look::dragged);
}

void DrinksControl::startFilling(DrinksManager& machine, int index, float seconds) {
    machine_ = machine;
    useIndex = index;
    setMakeTime(seconds);
    object().setHitEnabled(false);
    timer->restart();
    showLook(Look::filling);
    as_drinkM_making = LoopSound::addTo(object(), sfx_drinkM_making);
}

void DrinksControl::setMakeTime(float seconds) {
    makeTime.start(seconds);
    if (hurriesInLesson() && lessons::running())
        makeTime.hurry();
}

void DrinksControl::showLook(Look look) {
    img_empty->setActive(look == Look::filling);
    img_full->setActive(look == Look::full);
    img_drag->setActive(look == Look::dragged);
}

void DrinksControl::update() {
    if (isFull_ || GameHUD::isPaused())
        return;
    makeTime.advance();
    timer->setProgress(makeTime.progress());
    // With a pouring time of 2 and 1 second left of 10, the fill is 0.5; at 5 seconds left it is
    // held at 0. The default pouring time makes the first term practically 1, so the fill follows
    // the progress.
    if (img_rising)
        img_rising->setFill(std::clamp(1 - makeTime.left() / pouringTime(), 0.0F, makeTime.progress()));
    if (!isDaocha && makeTime.left() <= pouringTime()) {
        isDaocha = true;
        startPouring();
    }
    if (makeTime.isOver())
        finishFilling();
}

void DrinksControl::startPouring() {
    machine_->startMachine(useIndex);
    as_drinkM_making->play();
}

void DrinksControl::finishFilling() {
    // Set before stopMachine, which looks for cups still filling to decide whether the running
    // sound may end.
    isFull_ = true;
    timer->object().hide();
    showLook(Look::full);
    object().setHitEnabled(true);
    MusicControl::playSound(SoundName::sfx_cooking_over);
    as_drinkM_making->stop();
    machine_->stopMachine(useIndex);
    lessons::raise(Cue::filled, object());
}

void DrinksControl::onPickUp() {
    FoodPlateControl::onPickUp();
    showLook(Look::dragged);
}

bool DrinksControl::pressInLesson() {
    return lessons::raise(Cue::pickedUp, object());
}

void DrinksControl::onPutBack() {
    FoodPlateControl::onPutBack();
    showLook(Look::full);
}

// The sale is not counted here because setIsUse counts it, for binned cups too.
void DrinksControl::onEaten() {
    TaskShop::updateAchievementTask("task_32");
}

void DrinksControl::destroyFood() {
    // The old cup must be destroyed first, as its slot counts as free for createDrinks once it is
    // doomed.
    FoodPlateControl::destroyFood();
    setIsUse();
}

void DrinksControl::setIsUse() {
    GameManager::saleFood(foodType); // the streaks count every cup that leaves the machine
    machine_->createDrinks();
}

} // namespace game
