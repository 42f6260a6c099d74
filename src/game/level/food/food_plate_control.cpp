/*
 * Holds what a dish consists of, as one flag per step, and handles both directions of a drop:
 * things put on it and the dish itself being handed over. enter and exit keep the hovered item in
 * GameManager, where a carried ingredient finds it through hovered and adds its step through
 * setState. When the dish is dropped, onDrop tries the guest, then the bin. setNeedFood turns a
 * copy into an order icon with the same kind of flags.
 */
#include "game/level/food/food_plate_control.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/upgrades.h"

#include <algorithm>

namespace game {

const Registered<FoodPlateControl> registered{"FoodPlateControl"};

FoodPlateControl* FoodPlateControl::hovered(FoodType type) {
    FoodPlateControl* plate = GameManager::instance->tempEnterFoodPlate;
    return plate && plate->foodType == type ? plate : nullptr;
}

void FoodPlateControl::offerStep(FoodType type, int state) {
    if (FoodPlateControl* plate = hovered(type))
        plate->setEnterBig(true, state);
}

bool FoodPlateControl::giveStep(FoodType type, int state) {
    FoodPlateControl* plate = hovered(type);
    return plate && plate->setState(state);
}

void FoodPlateControl::describe(Schema& schema) {
    Draggable::describe(schema);
    schema.field("myData", myData);
    schema.option("mySeasoningData", mySeasoningData);
    schema.field("foodType", foodType);
    schema.option("pType", pType);
    schema.field("stepState", stepState);
    schema.option("img_foods", img_foods);
    schema.handler("enter", this, &FoodPlateControl::enter);
    schema.handler("exit", this, &FoodPlateControl::exit);
}

// For a Basic dish without step 0, step 2 is refused and step 0 accepted; with step 0 taken, step
// 2 is accepted once. A state outside stepState throws from at().
bool FoodPlateControl::canTake(int state) const {
    const bool needsBase = pType == PlaceType::Basic && state != baseStep;
    return !hasStep(state) && (!needsBase || hasStep(baseStep));
}

bool FoodPlateControl::hasAnyStep(int first, int last) const {
    for (int state = first; state <= last; ++state)
        if (hasStep(state))
            return true;
    return false;
}

bool FoodPlateControl::setState(int state) {
    if (!canTake(state))
        return false;
    takeStep(state);
    setEnterBig(false, state);
    return true;
}

void FoodPlateControl::markStep(int state) {
    const auto index = static_cast<std::size_t>(state);
    stepState.at(index) = true;
    // There may be fewer pictures than steps, or gaps among them; the flag counts all the same.
    if (index < img_foods.size() && img_foods[index])
        img_foods[index]->show();
}

void FoodPlateControl::markSteps(const std::vector<int>& needList, int firstStep) {
    // With firstStep 1, the list {0, 1} marks step 2.
    for (int state = firstStep; const int needed : needList) {
        if (needed == 1)
            markStep(state);
        ++state;
    }
}

void FoodPlateControl::setEnterBig(bool isEnter, int state) {
    if (!isEnter)
        object().setScale(1);
    else if (highlightsFor(state))
        object().setScale(bigScale);
}

void FoodPlateControl::enter() {
    GameManager::instance->tempEnterFoodPlate = this;
}

void FoodPlateControl::exit() {
    GameManager::instance->tempEnterFoodPlate = nullptr;
    // A carried dish keeps its held scale, which this call would set to 1.
    if (!isHeld())
        setEnterBig(false, baseStep);
}

void FoodPlateControl::setNeedFood(const std::vector<int>& needList, bool /*isInit*/) {
    setGuestNeedView();
    markStep(baseStep);
    markSteps(needList, baseStep + 1);
}

void FoodPlateControl::setGuestNeedView() {
    object().setScale(myData->scaleGuestNeedView);
    object().setPosition({});
    object().setHitEnabled(false);
}

bool FoodPlateControl::isMatch(const FoodPlateControl& item) const {
    return stepState == item.stepState;
}

int FoodPlateControl::getPrice() const {
    int price = upgrades::price(*myData);
    // A base of 10 with step 2 taken at 3 gives 13; steps without an entry add nothing.
    for (std::size_t step = 0; step < std::min(stepState.size(), mySeasoningData.size()); ++step)
        if (stepState[step] && mySeasoningData[step])
            price += upgrades::price(*mySeasoningData[step]);
    return price;
}

void FoodPlateControl::onPickUp() {
    GameManager::instance->tempDragFoodPlate = this;
}

void FoodPlateControl::onDrop() {
    if (GuestControl* guest = GameManager::instance->tempGuest) {
        // A guest who refuses ends the drop: the bin is not tried and touchUp sends the dish home.
        if (!guest->isEat(*this))
            return;
        onEaten();
        destroyFood();
    } else if (throwAway()) {
        destroyFood();
    }
}

void FoodPlateControl::onEaten() {
    GameManager::saleFood(foodType);
}

bool FoodPlateControl::throwAway() {
    // The lesson is tested first because dropInBin charges the fee as it answers.
    return !lessons::running() && dropInBin(getPrice() / 2);
}

void FoodPlateControl::onPutBack() {
    GameManager::instance->tempDragFoodPlate = nullptr;
    lessons::raise(Cue::missed, object());
}

} // namespace game
