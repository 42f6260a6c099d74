/*
 * Bakes a batch of waffles and lays them into the free slots, one per frame. The batch machine's
 * hooks choose the clips: idle at set-up, closed while baking, and open when done, after which
 * idle is queued again. Each start counts towards a chapter task, and each waffle raises its own
 * cue.
 */
#include "game/kitchens/icecream/waffle_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

/// "Waffle machine".
constexpr const char* actionName = "huafubingji_";
constexpr float openingSeconds = 0.15F;

} // namespace

const Registered<WaffleManager> registered{"WaffleManager"};

void WaffleManager::describe(Schema& schema) {
    BatchMachine::describe(schema);
    slots_.describe(schema, {"myData", "pointList", "obj_waffle", "lockList", "sfx_waffle_appear"});
    schema.field("osso_machine", osso_machine);
}

std::string WaffleManager::clipFor(const std::string& action) const {
    // For "idle" the name handed on is "huafubingji_idle", to which lookName() adds the look for
    // the item's upgrade.
    return upgrades::lookName(actionName + action, *myData);
}

void WaffleManager::setUp() {
    osso_machine->play(clipFor("idle"), true);
    slots_.layOut();
}

void WaffleManager::onStarted() {
    osso_machine->play(clipFor("cloes"), true);
    TaskShop::updateChapterTask("2_7");
    lessons::raise(Cue::started, object());
}

Routine WaffleManager::finish() {
    osso_machine->play(clipFor("open"), false);
    osso_machine->queue(clipFor("idle"), true);
    // Gives the lid a moment to open before waffles appear.
    co_await seconds(openingSeconds);
    announceBatch();
    // Ends when spawn() finds no free slot. Waiting for the end of the frame keeps the waffles
    // from appearing all at once.
    while (Object* waffle = slots_.spawn()) {
        lessons::raise(Cue::cooked, *waffle);
        co_await endOfFrame();
    }
}

} // namespace game
