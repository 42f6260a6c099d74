/*
 * Runs a cooking station whose finished batch drains before it is served. A tap first tries to
 * start a batch, and goes to the base class when that is refused. Handing over starts
 * `createChips`, which waits and then fills the free slots; a new batch can be cooking by then, so
 * the code asks about cooking and draining separately.
 */
#include "game/kitchens/barbecue/chips_manager.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/effects.h"
#include "game/level/food/loop_sound.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

constexpr float drainingSeconds = 0.5F;

} // namespace

const Registered<ChipsManager> registered{"ChipsManager"};

void ChipsManager::describe(Schema& schema) {
    CookStation::describe(schema);
    slots_.describe(schema, {"myData", "pointList", "pb_chips", "lockList"});
    schema.field("skeletonAnimation", skeletonAnimation);
    schema.field("eff_cooked", eff_cooked);
    schema.field("eff_burned", eff_burned);
}

void ChipsManager::start() {
    skeletonAnimation->setSkin(upgrades::lookName("lv", *myData));
    CookStation::start();
    slots_.layOut();
    if (!upgrades::isUnlocked(*myData))
        object().hide();
}

void ChipsManager::touchDown() {
    if (!startWorking())
        CookStation::touchDown();
}

bool ChipsManager::isFryingOrDraining() const {
    // The station's state alone does not cover the draining, which runs as its own routine after
    // the batch has been handed over.
    return getFoodState() == CookState::cooking || draining_.running();
}

void ChipsManager::showState() {
    static const Clips clips{.cooking = "cooking", .cooked = "ok", .burnt = "burnt"};
    const CookState seen = seenState();
    skeletonAnimation->play(clips.of(seen), true);
    // This effect runs through both cooking and cooked, and gives way to the other one once the
    // food is burnt.
    effPlay(*eff_cooked, seen == CookState::cooking || seen == CookState::cooked);
    effPlay(*eff_burned, seen == CookState::burnt);
    i_trans_burnt->setActive(isHeld());
}

void ChipsManager::onStarted() {
    lessons::raise(Cue::started, object());
}

void ChipsManager::onCooked() {
    CookStation::onCooked();
    lessons::raise(Cue::cooked, object());
}

void ChipsManager::onHandedOver() {
    draining_ = startRoutine(createChips());
    lessons::raise(Cue::handedOver, object());
}

Routine ChipsManager::createChips() {
    as_sfx_making->play(); // the fries sizzle on while they drain
    co_await seconds(drainingSeconds);
    // The station may have started again during the wait. Stopping the sound then would leave the
    // new batch silent.
    if (!isWorking())
        as_sfx_making->stop();
    MusicControl::playSound(SoundName::sfx_cooking_over);
    // Slots are looked up only now, so one that came free while the fries drained is filled as
    // well.
    slots_.fill();
}

} // namespace game
