/*
 * Cooks rice into a stack rather than onto places of its own. The batch machine's hooks drive the
 * clips and cues, and finish() fills the linked stack, from which the portions are then dragged.
 */
#include "game/kitchens/japanese/rice_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/food/upgrades.h"
#include "game/level/sources/stack.h"

namespace game {
namespace {

constexpr float openingSeconds = 0.5F;

} // namespace

const Registered<RiceManager> registered{"RiceManager"};

void RiceManager::describe(Schema& schema) {
    BatchMachine::describe(schema);
    schema.field("skItemControl", skItemControl);
    schema.field("osso_Animation", osso_Animation);
}

void RiceManager::setUp() {
    // The skin follows the upgrade, so the clip names stay the same at each level.
    osso_Animation->setSkin(upgrades::lookName("lv", *myData));
    osso_Animation->play("idle", true);
    hideWhileLocked();
}

void RiceManager::onStarted() {
    osso_Animation->play("work", true);
    lessons::raise(Cue::started, object());
}

Routine RiceManager::finish() {
    osso_Animation->play("open", false);
    osso_Animation->queue("idle", true);
    // The lid opens first, and the rice turns up half a second later.
    co_await seconds(openingSeconds);
    announceBatch();
    // The stack is filled before the cue, so the lesson moves on with rice at hand.
    skItemControl->setNumFull();
    TaskShop::updateChapterTask("4_7");
    lessons::raise(Cue::cooked, object());
}

} // namespace game
