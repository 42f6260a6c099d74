/*
 * Opens the bin's lid while something is dragged over it and charges for what is thrown in. enter
 * and exit keep GameManager's tempRubbish up to date, which tells the rest of the level whether
 * the pointer is over the bin. reduceGold is called from outside once something has landed; it
 * closes the lid and reports the fee.
 */
#include "game/level/counter/rubbish_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/popup_layer.h"
#include "game/level/context/game_manager.h"
#include "game/level/screen/game_hud.h"

#include <algorithm>

namespace game {
namespace {

const Registered<RubbishControl> registered{"RubbishControl"};

constexpr std::string_view thingsThrownAway = "task_75";

} // namespace

void RubbishControl::describe(Schema& schema) {
    schema.field("i_cap", i_cap);
    schema.field("sp_cap", sp_cap);
    schema.field("sfx_rubbish_enter", sfx_rubbish_enter);
    schema.field("sfx_rubbish_drop", sfx_rubbish_drop);
    schema.field("body", body);
    schema.handler("enter", this, &RubbishControl::enter);
    schema.handler("exit", this, &RubbishControl::exit);
}

void RubbishControl::enter() {
    GameManager& level = *GameManager::instance;
    level.tempRubbish = this;
    // The bin is noted above in either case, but the lid stays shut for a pointer that carries
    // nothing.
    if (level.tempDragFoodItem || level.tempDragFoodPlate || level.tempEnterFoodPlate || level.tempChunk) {
        MusicControl::playSound(sfx_rubbish_enter);
        setOpen(true);
    }
}

void RubbishControl::exit() {
    GameManager::instance->tempRubbish = nullptr;
    setOpen(false);
}

void RubbishControl::reduceGold(int value) {
    const int fee = std::max(value, 1);
    MusicControl::playSound(sfx_rubbish_drop);
    TaskShop::updateAchievementTask(thingsThrownAway);
    // Closes the lid and clears tempRubbish without waiting for the pointer to leave.
    exit();
    body->play("gulp");
    // The fee goes to the HUD as negative earnings, but to the popup as a positive number.
    GameHUD::instance->setEarnGolds(-fee, 0, 0);
    PopupLayer::instance->create_t_deductGold(fee, object().worldPosition());
}

void RubbishControl::setOpen(bool open) {
    i_cap->setSprite(sp_cap.at(open ? 1 : 0));
}

} // namespace game
