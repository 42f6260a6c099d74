/*
 * Keeps the number of portions in surplusNum and derives the pictures from it. Pick-up takes a
 * portion off at once, and the drop then gives it to a target, bins it or adds it back. onDrop
 * changes only the count and leaves the redraw to onPutBack.
 */
#include "game/level/sources/stack.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/food/rows.h"
#include "game/level/food/upgrades.h"

namespace game {

void Stack::describe(Schema& schema) {
    Draggable::describe(schema);
    schema.field("myData", myData);
    schema.field("mRectTransformChild", mRectTransformChild);
    schema.option("img_Idle", img_Idle);
    schema.field("i_itemList", i_itemList);
    schema.field("foodType", foodType);
    schema.option("order", order);
    schema.option("link_LockImage", link_LockImage);
    schema.option("maxNum", maxNum);
}

void Stack::start() {
    const bool unlocked = upgrades::isUnlocked(*myData);
    if (link_LockImage)
        link_LockImage->setActive(!unlocked);
    updateSpxState();
    object().setActive(unlocked);
}

void Stack::setNumFull() {
    surplusNum = refillCount();
    updateSpxState();
}

void Stack::updateSpxState() {
    showFirst(i_itemList, surplusNum);
    if (img_Idle)
        img_Idle->setActive(surplusNum > 0);
    picture().setActive(isHeld());
}

void Stack::onPickUp() {
    --surplusNum;
    updateSpxState();
    // During a lesson the held portion is not recorded in tempChunk, while onPutBack clears the
    // field in either case.
    if (!lessons::running())
        GameManager::instance->tempChunk = object();
}

void Stack::onHover() {
    FoodPlateControl::offerStep(foodType, order);
}

bool Stack::isOverTarget() const {
    return FoodPlateControl::hovered(foodType) != nullptr;
}

bool Stack::give() {
    return FoodPlateControl::giveStep(foodType, order);
}

void Stack::onDrop() {
    // A target of its own that refuses the portion sends it back, whatever else lies under the pointer.
    if (isOverTarget()) {
        if (give()) {
            lessons::raise(Cue::dropped, object());
            return;
        }
    } else if (dropInBin(*myData)) {
        return;
    }
    // Picking one of 3 leaves 2, and a miss makes it 3 again. If setNumFull() refilled the stack
    // to 3 during the drag, the test fails and the held portion is not counted on top.
    if (surplusNum < returnLimit)
        ++surplusNum;
}

void Stack::onPutBack() {
    updateSpxState();
    GameManager::instance->tempChunk = nullptr;
    lessons::raise(Cue::missed, object());
}

} // namespace game
