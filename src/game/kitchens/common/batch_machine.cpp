/*
 * Runs one timed batch at a time: a tap starts the countdown, update() advances it, and at its end
 * the subclass's finish() routine puts the batch out. isMakeing covers the countdown alone and
 * output_ the routine after it, so a tap is accepted again while the last batch is still coming
 * out.
 */
#include "game/kitchens/common/batch_machine.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/loop_sound.h"
#include "game/level/food/timer_ring.h"
#include "game/level/food/upgrades.h"
#include "game/level/screen/game_hud.h"

namespace game {

const Registered<BatchMachine> registered{"BatchMachine"};

void BatchMachine::describe(Schema& schema) {
    schema.field("myData", myData);
    schema.field("timer", timer);
    schema.field("sfx_making", sfx_making);
    schema.handler("touchDown", this, &BatchMachine::touchDown);
}

void BatchMachine::start() {
    as_sfx_making = LoopSound::addTo(object(), sfx_making);
    setUp();
}

void BatchMachine::hideWhileLocked() {
    if (!upgrades::isUnlocked(*myData))
        object().hide();
}

void BatchMachine::touchDown() {
    if (isMakeing)
        return;
    isMakeing = true;
    makeTime.start(upgrades::makeTime(*myData));
    if (hurriesInLesson() && lessons::running())
        makeTime.hurry();
    timer->restart();
    as_sfx_making->play();
    onStarted();
}

bool BatchMachine::isHalted() const {
    return GameHUD::isPaused();
}

void BatchMachine::update() {
    // The countdown moves only below this check, so a halted batch keeps the time it has left.
    if (!isMakeing || isHalted())
        return;
    makeTime.advance();
    timer->setProgress(makeTime.progress());
    if (!makeTime.isOver())
        return;
    // Cleared before finish() starts, because announceBatch() takes a set flag to mean that
    // another batch has begun.
    isMakeing = false;
    timer->object().hide();
    output_ = startRoutine(finish());
}

void BatchMachine::announceBatch() {
    if (!isMakeing)
        as_sfx_making->stop();
    MusicControl::playSound(SoundName::sfx_cooking_over);
}

} // namespace game
