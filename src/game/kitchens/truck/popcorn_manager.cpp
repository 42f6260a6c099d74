/*
 * Makes popcorn in batches and fills a rack with it. BatchMachine supplies the cycle, and the
 * overrides here add the animation, the lesson cue and the rack.
 */
#include "game/kitchens/truck/popcorn_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

constexpr float tippingSeconds = 0.5F;

} // namespace

const Registered<PopcornManager> registered{"PopcornManager"};

void PopcornManager::describe(Schema& schema) {
    BatchMachine::describe(schema);
    // The rack reads the same "myData" field that gives the machine its skin, so one upgrade
    // governs both.
    rack_.describe(schema, {"myData", "pointList", "pb_popcorn", "lockList"});
    schema.field("skeletonAnimation", skeletonAnimation);
}

void PopcornManager::setUp() {
    skeletonAnimation->setSkin(upgrades::lookName("lv", *myData));
    skeletonAnimation->play("idle", true);
    rack_.layOut();
    hideWhileLocked();
}

void PopcornManager::onStarted() {
    skeletonAnimation->play("operation", true);
    lessons::raise(Cue::started, object());
}

Routine PopcornManager::finish() {
    skeletonAnimation->play("ok", false);
    skeletonAnimation->queue("idle", true);
    // Holds back both the announcement and the popcorn for the first half second of the "ok" clip.
    co_await seconds(tippingSeconds);
    announceBatch();
    rack_.fill();
}

} // namespace game
