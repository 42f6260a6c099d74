/*
 * Collects two ingredients and starts the batch itself when the second goes in. enter() and exit()
 * set and clear the wok as GameManager's current target, while setEnterBig() and setStatus() are
 * its Wok interface. wants() decides for both, from stepStatus and the base class's running flag.
 */
#include "game/kitchens/duck/shop4_make_ingredients_contorl.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/duck/stack_item_control.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/upgrades.h"
#include "game/level/screen/game_hud.h"

namespace game {

const Registered<Shop4MakeIngredientsContorl> registered{"Shop4MakeIngredientsContorl"};

void Shop4MakeIngredientsContorl::describe(Schema& schema) {
    BatchMachine::describe(schema);
    schema.field("c_stackItem", c_stackItem);
    schema.field("osso_skeleton", osso_skeleton);
    schema.handler("enter", this, &Shop4MakeIngredientsContorl::enter);
    schema.handler("exit", this, &Shop4MakeIngredientsContorl::exit);
}

void Shop4MakeIngredientsContorl::setUp() {
    osso_skeleton->setSkin(upgrades::lookName("chaoguo", *myData));
    osso_skeleton->play("idle1", true);
    hideWhileLocked();
}

bool Shop4MakeIngredientsContorl::isHalted() const {
    return BatchMachine::isHalted() || GameHUD::instance->isEnd;
}

void Shop4MakeIngredientsContorl::enter() {
    GameManager::instance->tempEnterMakeIngredients = this;
}

void Shop4MakeIngredientsContorl::exit() {
    GameManager::instance->tempEnterMakeIngredients = nullptr;
    // The order is not looked at when the first argument is false, so its value here does not
    // matter.
    setEnterBig(false, beanPaste);
}

void Shop4MakeIngredientsContorl::setEnterBig(bool isEnter, int order) {
    object().setScale(isEnter && wants(order) ? Draggable::bigScale : 1);
}

void Shop4MakeIngredientsContorl::setStatus(int index) {
    // A second helping of one ingredient, or either of them during frying, changes nothing.
    if (!wants(index))
        return;
    stepStatus.at(static_cast<std::size_t>(index)) = true;
    osso_skeleton->play(index == groundMeat ? "idle2" : "idle3", true);
    // The wok is known to be idle here, so neither being wanted means that both are in.
    if (!wants(beanPaste) && !wants(groundMeat))
        touchDown();
}

void Shop4MakeIngredientsContorl::onStarted() {
    // Cleared at the start of frying, since isWorking() already makes wants() false until the
    // countdown ends. From then on both are wanted again.
    stepStatus = {};
    // The wok may still be enlarged from the drag that brought the last ingredient.
    object().setScale(1);
    osso_skeleton->play("chao", true);
    TaskShop::updateChapterTask("3_9");
}

Routine Shop4MakeIngredientsContorl::finish() {
    getFood();
    // Makes this a coroutine although it waits for nothing: the sauce is out as soon as the
    // routine runs.
    co_return;
}

void Shop4MakeIngredientsContorl::getFood() {
    c_stackItem->setNumFull();
    osso_skeleton->play("idle1", true);
    announceBatch();
    lessons::raise(Cue::cooked, object());
}

} // namespace game
