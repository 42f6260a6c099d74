/*
 * Spins one candy at a time: working() notes the sugar and starts the batch, onStarted() shows the
 * matching clip, and finish() puts out the candy. The noted kind in candy_ links these steps, as
 * colour() turns it into the index for both the clips and the candy templates.
 */
#include "game/kitchens/icecream/cotton_candy_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

/// Yellow, red and purple.
constexpr std::array spinningClips{"open_huangse", "open_hongse", "open_zise"};

} // namespace

const Registered<CottonCandyManager> registered{"CottonCandyManager"};

void CottonCandyManager::describe(Schema& schema) {
    BatchMachine::describe(schema);
    // Names just the places, because finish() picks the template by colour and hands it to
    // spawn().
    slots_.describe(schema, {.places = "pointList"});
    schema.field("obj_cottoncandy", obj_cottoncandy);
    schema.field("skeletonAnimation", skeletonAnimation);
    schema.handler("pointEnter", this, &CottonCandyManager::pointEnter);
    schema.handler("pointUpExit", this, &CottonCandyManager::pointUpExit);
}

void CottonCandyManager::setUp() {
    skeletonAnimation->setSkin(upgrades::lookName("lv", *myData));
    skeletonAnimation->play("idle", true);
    hideWhileLocked();
}

void CottonCandyManager::working(FoodType foodType) {
    // A sugar that arrives during spinning must not change candy_, or finish() would put out a
    // colour other than the one on show.
    if (isWorking())
        return;
    // Set before the start, since onStarted() reads it through colour().
    candy_ = foodType;
    touchDown();
}

std::size_t CottonCandyManager::colour() const {
    // Yellow gives 0. The other sugars must follow it in the enum in the order of the clips and
    // templates; an index of 3 or more makes at() throw.
    return static_cast<std::size_t>(candy_) - static_cast<std::size_t>(FoodType::shop3_candy_yellow);
}

void CottonCandyManager::onStarted() {
    skeletonAnimation->play(spinningClips.at(colour()), true);
}

Routine CottonCandyManager::finish() {
    const std::size_t finished = colour(); // the next sugar may arrive before this candy is out
    skeletonAnimation->play("idle", false);
    co_await nextFrame();
    announceBatch();
    // With no free place spawn() gives null, and the lesson hears nothing.
    if (Object* made = slots_.spawn(obj_cottoncandy.at(finished)))
        lessons::raise(Cue::cooked, *made);
}

} // namespace game
