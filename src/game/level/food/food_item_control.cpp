/*
 * Takes a piece of food from the heat to a plate or the bin. setTime starts the cooking and its
 * sound, with touches blocked until onCooked. From then on Draggable drives it: a hover enlarges a
 * fitting plate, and onDrop either destroys the piece or leaves it to go home. showState derives
 * picture and effects from the cooking state and from whether the piece is held, so it is called
 * after each change of either.
 */
#include "game/level/food/food_item_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/effects.h"
#include "game/level/food/loop_sound.h"
#include "game/level/food/plate_kinds.h"
#include "game/level/food/upgrades.h"
#include "game/level/screen/game_hud.h"

namespace game {

const Registered<FoodItemControl> registered{"FoodItemControl"};

void FoodItemControl::describe(Schema& schema) {
    Cookable::describe(schema);
    schema.field("foodType", foodType);
    schema.field("myData", myData);
    schema.field("mImage", mImage);
    schema.field("img_states", img_states);
    schema.option("img_makeEff", img_makeEff);
    schema.field("eff_cooked", eff_cooked);
    schema.field("eff_burned", eff_burned);
    schema.field("sfx_makingStart", sfx_makingStart);
    schema.field("sfx_makingLoop", sfx_makingLoop);
    schema.field("sfx_makingBurnt", sfx_makingBurnt);
}

void FoodItemControl::setTime(float seconds) {
    object().setHitEnabled(false);
    startCooking(seconds, true);
    showState();
    as_makingLoop = LoopSound::addTo(object(), sfx_makingLoop);
    startRoutine(sizzle());
}

Routine FoodItemControl::sizzle() {
    MusicControl::playSound(sfx_makingStart);
    co_await seconds(sfx_makingStart->seconds);
    // The starting sound gets its full length first. A halt then delays the loop, and food that is
    // done by then gets no loop, since onCooked has already stopped it.
    while (isHalted())
        co_await nextFrame();
    if (getFoodState() == CookState::cooking)
        as_makingLoop->play();
}

void FoodItemControl::showState() {
    const SpxStateList& pictures = img_states.at(static_cast<std::size_t>(upgrades::level(*myData)));
    mImage->setSprite(pictures.at(static_cast<std::size_t>(getFoodState())));
    effPlay(*eff_cooked, !isHeld() && !isBurnt());
    effPlay(*eff_burned, !isHeld() && isBurnt());
    if (img_makeEff)
        img_makeEff->setActive(!isHeld());
}

bool FoodItemControl::isHalted() const {
    return Cookable::isHalted() || GameHUD::instance->isEnd;
}

void FoodItemControl::onCooked() {
    object().setHitEnabled(true);
    showState();
    as_makingLoop->stop();
    lessons::raise(Cue::cooked, object());
}

void FoodItemControl::onBurnt() {
    GameHUD::instance->isBurned = true;
    showState();
    MusicControl::playSound(sfx_makingBurnt);
    lessons::raise(Cue::burnt, object());
}

void FoodItemControl::onPickUp() {
    Cookable::onPickUp();
    GameManager::instance->tempDragFoodItem = this;
    showState();
}

bool FoodItemControl::pressInLesson() {
    return lessons::raise(isBurnt() ? Cue::pickedUpBurnt : Cue::pickedUp, object());
}

FoodPlateControl* FoodItemControl::hoveredPlate() const {
    // One item at most is hovered, so its type is tested against the food's own type and then
    // against shop_plate.
    FoodPlateControl* ownPlate = FoodPlateControl::hovered(foodType);
    return ownPlate ? ownPlate : FoodPlateControl::hovered(FoodType::shop_plate);
}

void FoodItemControl::onHover() {
    if (FoodPlateControl* plate = hoveredPlate())
        plate->setEnterBig(true, FoodPlateControl::baseStep);
}

bool FoodItemControl::putOnPlate() {
    const int step = foodType == FoodType::shop2_sausage ? FoodPlate2Control::sausageStep : FoodPlateControl::baseStep;
    FoodPlateControl* plate = hoveredPlate();
    // setState comes last because it changes the plate: burnt food must be turned away before it.
    return !isBurnt() && plate && plate->setState(step);
}

// The bin is tried only when no plate took the piece, and the lesson rule is tested before
// dropInBin, which charges the fee as it answers. Once destroyed, the piece is not put back, so no
// missed cue follows.
void FoodItemControl::onDrop() {
    if (putOnPlate()) {
        lessons::raise(Cue::dropped, object());
        object().destroy();
    } else if (!lessons::holds(LessonRule::binRefusesFood) && dropInBin(*myData)) {
        lessons::raise(Cue::binned, object());
        object().destroy();
    }
}

void FoodItemControl::onPutBack() {
    Cookable::onPutBack();
    showState();
    lessons::raise(Cue::missed, object());
}

} // namespace game
