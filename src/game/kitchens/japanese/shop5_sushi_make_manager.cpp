/*
 * Builds a sushi on the board from dropped layers and then lets the player drag it to a plate.
 * Sources find the board through hovered(), preview with setEnterBig() and drop with setState();
 * both rest on the recipe rules in accepts(). The grill gun finishes an eel through
 * setManyuState() instead. Once isDone is set, the sushi can go to a plate, with its fish as the
 * step number, and resetData() clears the board for the next one.
 */
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"

#include "game/foundation/data/shop_upgrade_data.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/food_plate_control.h"

#include <algorithm>

namespace game {
namespace {

using enum Shop5SushiType;

bool isFish(Shop5SushiType type) {
    // Relies on the enum's order: the fish start at Sanwenyu, so a seasoning must be declared
    // before it.
    return type >= Sanwenyu;
}

bool goesOnWasabi(Shop5SushiType type) {
    return type == Sanwenyu || type == Jinaqiangyu;
}

} // namespace

const Registered<Shop5SushiMakeManager> registered{"Shop5SushiMakeManager"};

Shop5SushiMakeManager* Shop5SushiMakeManager::hovered(FoodType type) {
    // Gives null if there is no board, if the board makes another food, or if the pointer is not
    // on it, so callers need a single check.
    return instance && instance->foodType == type ? instance->tempShop5SushiMake.get() : nullptr;
}

void Shop5SushiMakeManager::describe(Schema& schema) {
    Draggable::describe(schema);
    schema.field("myRiceData", myRiceData);
    schema.option("foodType", foodType);
    schema.field("mRectTransform", mRectTransform);
    schema.field("img_rice", img_rice);
    schema.field("img_jiemo", img_jiemo);
    schema.field("img_shousi", img_shousi);
    schema.field("img_manyu_cooked", img_manyu_cooked);
    schema.field("img_manyu_burnt", img_manyu_burnt);
    schema.field("eff_manyuMake", eff_manyuMake);
    schema.field("eff_manyuBurnt", eff_manyuBurnt);
    schema.handler("enter", this, &Shop5SushiMakeManager::enter);
    schema.handler("exit", this, &Shop5SushiMakeManager::exit);
}

void Shop5SushiMakeManager::wake() {
    Draggable::wake();
    instance = this;
}

void Shop5SushiMakeManager::exit() {
    // From here on hovered() gives null, and drops no longer reach the board.
    tempShop5SushiMake = nullptr;
    setEnterBig(false, 0, none);
}

// The recipes.

bool Shop5SushiMakeManager::accepts(int state, Shop5SushiType type) const {
    // Rice comes first and once: on an empty board only none is accepted, and with rice in place
    // none is refused.
    if (type == none || !myBaseState)
        return type == none && !myBaseState;
    if (isFish(type))
        return myJiemoState == goesOnWasabi(type) && (sushiType == none || sushiType == type);
    // A topping for layer 2 needs layer 1 in stepState, while layer 0 rests on nothing.
    const bool hasLayerBelow = state == 0 || hasLayer(state - 1);
    switch (type) {
    // The jiemo belongs under the fish, so it is refused once a fish lies there.
    case jiemo: return !myJiemoState && sushiType == none;
    case zicai: return (sushiType == Zhangyu || sushiType == Qingyu) && hasLayerBelow;
    case danhuangjiang: return sushiType == Manyu && hasLayerBelow;
    default: return true;
    }
}

bool Shop5SushiMakeManager::isChangedBy(int state, Shop5SushiType type) const {
    // A piece can be accepted and still change nothing, such as the same fish dropped again on its
    // layer. The gun's own type never adds a layer.
    return type != kaoqiang && accepts(state, type) && !hasLayer(state);
}

bool Shop5SushiMakeManager::hasLayer(int layer) const {
    return std::ranges::count(stepState, layer) > 0;
}

void Shop5SushiMakeManager::setEnterBig(bool isEnter, int state, Shop5SushiType type) {
    if (!isEnter)
        object().setScale(1);
    else if (isChangedBy(state, type))
        object().setScale(bigScale);
}

// True means that the piece fits the recipe, not that a layer was added; a repeated layer also
// gives true.
bool Shop5SushiMakeManager::setState(int state, Shop5SushiType type) {
    if (!accepts(state, type))
        return false;
    if (isChangedBy(state, type)) {
        add(state, type);
        setEnterBig(false, state, type);
    }
    // Sanwenyu and Jinaqiangyu finish the sushi by themselves, Zhangyu and Qingyu need zicai, and
    // Manyu waits for setManyuState(). Once set, the flag stays until resetData().
    isDone = isDone || goesOnWasabi(type) || type == zicai;
    isManyuZuheDone = isManyuZuheDone || type == danhuangjiang;
    return true;
}

void Shop5SushiMakeManager::add(int state, Shop5SushiType type) {
    if (type == none) {
        myBaseState = true;
        img_rice->show();
    } else if (type == jiemo) {
        myJiemoState = true;
        img_jiemo->show();
    } else {
        // The fish has to be noted before the picture is looked up, since sushiType is the first
        // index. A topping leaves it alone and so gets the picture that goes with the fish below.
        if (isFish(type))
            sushiType = type;
        stepState.push_back(state);
        img_shousi.at(static_cast<std::size_t>(sushiType)).at(static_cast<std::size_t>(state))->show();
    }
}

void Shop5SushiMakeManager::setManyuState(EelState state) {
    isDone = true;
    isBurned = state == EelState::burnt;
    // One picture of the whole eel replaces the layers. A later call for a burnt eel swaps that
    // picture and its effect.
    hideLayers();
    img_manyu_cooked->setActive(!isBurned);
    eff_manyuMake->setActive(!isBurned);
    img_manyu_burnt->setActive(isBurned);
    eff_manyuBurnt->setActive(isBurned);
    if (!isBurned)
        TaskShop::updateChapterTask("4_8");
}

void Shop5SushiMakeManager::hideLayers() {
    for (const auto& layers : img_shousi)
        for (const auto& layer : layers)
            layer->hide();
}

void Shop5SushiMakeManager::resetData() {
    sushiType = none;
    stepState.clear();
    // Clearing myBaseState makes the board accept rice again, and nothing else until then.
    myBaseState = myJiemoState = isManyuZuheDone = isDone = isBurned = false;
    hideLayers();
    for (const auto& part : {img_rice, img_jiemo, img_manyu_cooked, img_manyu_burnt, eff_manyuMake, eff_manyuBurnt})
        part->hide();
}

// Carrying the sushi.

void Shop5SushiMakeManager::onPickUp() {
    // The carried sushi is not noted in tempChunk during a lesson.
    if (!lessons::running())
        GameManager::instance->tempChunk = object();
}

void Shop5SushiMakeManager::onHover() {
    if (isDone)
        FoodPlateControl::offerStep(foodType, static_cast<int>(sushiType));
}

void Shop5SushiMakeManager::onDrop() {
    // The plate is tried before the bin. If neither takes the sushi, the board keeps its layers
    // and flags; an unfinished sushi can go only to the bin.
    if (isDone && FoodPlateControl::giveStep(foodType, static_cast<int>(sushiType))) {
        lessons::raise(Cue::dropped, object());
        resetData();
    } else if (dropInBin(*myRiceData)) {
        resetData();
    }
}

void Shop5SushiMakeManager::onPutBack() {
    // Cleared even if onPickUp() set nothing, which does no harm.
    GameManager::instance->tempChunk = nullptr;
    lessons::raise(Cue::missed, object());
}

} // namespace game
