/*
 * Takes one product from empty through cooking to cooked or burnt. Cookable keeps the state, and
 * the subclass's showState() redraws it after each change. A tap or a plate that takes the product
 * leads to disactiveItem() and then onHandedOver(); the bin leads to disactiveItem() alone.
 */
#include "game/kitchens/common/cook_station.h"

#include "game/level/context/game_manager.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/food/loop_sound.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

constexpr int binFee = 10;

} // namespace

void CookStation::describe(Schema& schema) {
    Cookable::describe(schema);
    schema.field("myData", myData);
    schema.option("i_trans_burnt", i_trans_burnt);
    if (schema.option("i_trans_cooked", i_trans_cooked)) {
        schema.field("foodType", foodType);
        schema.option("order", order);
    }
    schema.field("sfx_making", sfx_making);
    schema.option("sfx_burnting", sfx_burnting);
}

void CookStation::start() {
    as_sfx_making = LoopSound::addTo(object(), sfx_making);
    // This stops the loop and calls showState(), so the sound must exist by now, and a subclass
    // must have its rig ready before it calls this start().
    disactiveItem();
}

void CookStation::touchDown() {
    // Only a cooked product that has no picture to drag is handed over here.
    if (getFoodState() != CookState::cooked || i_trans_cooked) {
        Cookable::touchDown();
        return;
    }
    disactiveItem();
    onHandedOver();
}

bool CookStation::startWorking() {
    if (isWorking())
        return false;
    startCooking(upgrades::makeTime(*myData), hurriesInLesson());
    // The last product may have burnt and left the other clip on the loop.
    as_sfx_making->setClip(sfx_making);
    as_sfx_making->play();
    showState();
    onStarted();
    return true;
}

void CookStation::disactiveItem() {
    setEmpty();
    as_sfx_making->stop();
    showState();
}

void CookStation::onCooked() {
    showState();
}

void CookStation::onBurnt() {
    if (sfx_burnting)
        as_sfx_making->setClip(sfx_burnting);
    showState();
}

const std::string& CookStation::Clips::of(CookState state) const {
    switch (state) {
    case CookState::cooking: return cooking;
    case CookState::cooked: return cooked;
    case CookState::burnt: return burnt;
    case CookState::empty: break;
    }
    return empty;
}

Object& CookStation::picture() {
    // Without a picture for the state, the station's own object stands in.
    Object* product = getFoodState() == CookState::cooked ? i_trans_cooked : i_trans_burnt;
    return product ? *product : object();
}

void CookStation::onPickUp() {
    Cookable::onPickUp();
    GameManager::instance->tempChunk = object();
    as_sfx_making->stop();
    showState();
}

void CookStation::onHover() {
    if (i_trans_cooked)
        FoodPlateControl::offerStep(foodType, order);
}

void CookStation::onDrop() {
    // A burnt product skips the plates, and a cooked one that no plate takes goes on to the bin.
    // If the bin does not take it either, the station keeps its product.
    if (getFoodState() == CookState::cooked) {
        if (FoodPlateControl::giveStep(foodType, order)) {
            disactiveItem();
            onHandedOver();
            return;
        }
        onMissed();
    }
    if (dropInBin(binFee))
        disactiveItem();
}

void CookStation::onPutBack() {
    Cookable::onPutBack();
    GameManager::instance->tempChunk = nullptr;
    // The pick-up stopped the loop. It resumes only if there is still a product in the station.
    if (isWorking())
        as_sfx_making->play();
    showState();
}

} // namespace game
