/*
 * Grills the eel on the sushi board while the gun is held over it. Each update finds the hovered
 * board, sets the flame, and advances one of two countdowns: makeTime until the eel is grilled,
 * then failTime until it is burnt. The result goes to the board through setManyuState(), and
 * putting the gun back restarts both countdowns.
 */
#include "game/kitchens/japanese/shop5_kaoqiang_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/food/cookable.h"
#include "game/level/food/loop_sound.h"
#include "game/level/food/upgrades.h"
#include "game/level/screen/game_hud.h"

namespace game {

const Registered<Shop5KaoqiangControl> registered{"Shop5KaoqiangControl"};

void Shop5KaoqiangControl::describe(Schema& schema) {
    Draggable::describe(schema);
    schema.field("myData", myData);
    schema.field("img_kaoqiang", img_kaoqiang);
    schema.field("osso_Animation", osso_Animation);
    schema.field("sfx_making", sfx_making);
    schema.field("sfx_burnt", sfx_burnt);
    schema.option("failTimeConst", failTimeConst);
}

void Shop5KaoqiangControl::start() {
    osso_Animation->setSkin(upgrades::lookName("lv", *myData));
    // The looping sound must exist before setFlame() first changes the clip, since that call plays
    // or stops it.
    as_sfx_making = LoopSound::addTo(object(), sfx_making);
    // Sets the length that resetTime() then uses, so it has to come first.
    setTime(upgrades::makeTime(*myData));
    resetTime();
    showInHand(false);
    object().setActive(upgrades::isUnlocked(*myData));
}

void Shop5KaoqiangControl::setTime(float seconds) {
    makeTimeConst = seconds;
    // Restarts the grilling at once with the new length and leaves the burning countdown alone.
    makeTime.start(seconds);
}

void Shop5KaoqiangControl::resetTime() {
    makeTime.start(makeTimeConst);
    failTime.start(failTimeConst);
}

void Shop5KaoqiangControl::update() {
    if (!isHeld())
        return;
    Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(FoodType::shop5_shousi);
    const bool overEel = board && board->isReadyForGrill() && !GameHUD::isPaused();
    // Runs before the return below, so that the flame also goes out when the gun leaves the eel or
    // the game is paused.
    setFlame(overEel);
    // Away from the eel neither countdown moves. With 3 seconds to grill, 2 seconds over it, a
    // break and 1 more second are enough. A burnt eel has nothing left to count, which keeps the
    // burning from being reported again.
    if (!overEel || board->isBurnt())
        return;
    if (board->isFinished())
        overcook(*board);
    else
        grill(*board);
}

void Shop5KaoqiangControl::grill(Shop5SushiMakeManager& board) {
    makeTime.advance();
    if (!makeTime.isOver())
        return;
    MusicControl::playSound(SoundName::sfx_cooking_over);
    board.setManyuState(EelState::grilled);
    // Asked before the cue, which moves the lesson past the step that lets the gun go.
    const bool letsGo = lessons::holds(LessonRule::grillGunLetsGo);
    lessons::raise(Cue::cooked, object());
    if (letsGo)
        touchUp();
}

void Shop5KaoqiangControl::overcook(Shop5SushiMakeManager& board) {
    // With the booster chosen the countdown stands still, and a grilled eel can stay under the
    // flame.
    if (!PropManager::isChosen(Booster::noBurn))
        failTime.advance();
    if (!failTime.isOver())
        return;
    reportBurntFood();
    MusicControl::playSound(sfx_burnt);
    board.setManyuState(EelState::burnt);
}

void Shop5KaoqiangControl::onPutBack() {
    resetTime();
    // update() does nothing for a gun that is not held, so the flame and its sound have to be
    // stopped here.
    setFlame(false);
    showInHand(false);
    lessons::raise(Cue::missed, object());
}

void Shop5KaoqiangControl::showInHand(bool inHand) {
    // The resting picture and the dragged one take turns, so that one gun is seen.
    img_kaoqiang->setActive(!inHand);
    picture().setActive(inHand);
}

void Shop5KaoqiangControl::setFlame(bool lit) {
    const std::string clip = lit ? "touch" : "idle";
    // Called in every update while the gun is held; without this check the clip and the sound
    // would start over each time.
    if (osso_Animation->clip() == clip)
        return;
    osso_Animation->play(clip, true);
    if (lit)
        as_sfx_making->play();
    else
        as_sfx_making->stop();
}

} // namespace game
