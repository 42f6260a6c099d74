/*
 * Carries a picture under the pointer from press to release. touchDown lifts it onto the top
 * canvas, or leaves it under its parent when pressInLesson says so, drag moves it, and touchUp
 * lets onDrop decide its fate before resetPoint undoes the lift. isTouchDown guards all three, so
 * a drag or release without an accepted press does nothing.
 */
#include "game/level/food/draggable.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"
#include "game/level/counter/rubbish_control.h"
#include "game/level/food/upgrades.h"

namespace game {

const Registered<Draggable> registered{"Draggable"};

void Draggable::describe(Schema& schema) {
    schema.handler("touchDown", this, &Draggable::touchDown);
    schema.handler("drag", this, &Draggable::drag);
    schema.handler("touchUp", this, &Draggable::touchUp);
}

void Draggable::wake() {
    saveParent = picture().parent();
    orgScale = picture().scale();
}

void Draggable::touchDown() {
    if (isTouchDown || !canPickUp())
        return;
    isTouchDown = true;
    carried_ = picture();
    object().setHitEnabled(false); // so that the pointer finds what lies beneath
    onPickUp();
    if (!pressInLesson())
        carried_->setParent(*GameManager::instance->mCanvas);
    carried_->setScale(orgScale * heldScale());
    updatePoint();
}

void Draggable::drag() {
    if (isTouchDown)
        updatePoint();
}

void Draggable::touchUp() {
    if (!isTouchDown)
        return;
    onDrop();
    // Cleared after onDrop, which still sees isHeld() as true, and before onPutBack, where
    // subclasses redraw themselves as no longer held.
    isTouchDown = false;
    if (!object().doomed())
        resetPoint();
}

bool Draggable::pressInLesson() {
    lessons::raise(Cue::pickedUp, object());
    return lessons::running();
}

void Draggable::updatePoint() {
    carried_->setWorldPosition(Pointer::position());
    onHover();
}

void Draggable::resetPoint() {
    object().setHitEnabled(true);
    carried_->placeIn(*saveParent);
    carried_->setScale(orgScale);
    onPutBack();
}

bool Draggable::dropInBin(int fee) {
    RubbishControl* bin = GameManager::instance->tempRubbish;
    if (bin)
        bin->reduceGold(fee);
    return bin != nullptr;
}

// A price of 25 gives a fee of 12, as the half is dropped.
bool Draggable::dropInBin(const ShopUpgradeData& item) {
    return dropInBin(upgrades::price(item) / 2);
}

} // namespace game
