/*
 * Shows a batch steaming and then serves it. `finish` puts the steamer back to idle, lets a frame
 * pass, announces the batch and only then fills the free slots.
 */
#include "game/kitchens/barbecue/oyster_manager.h"

#include "game/level/food/upgrades.h"

namespace game {

const Registered<OysterManager> registered{"OysterManager"};

void OysterManager::describe(Schema& schema) {
    BatchMachine::describe(schema);
    slots_.describe(schema, {"myData", "pointList", "pb_oyster", "lockList"});
    schema.field("skeletonAnimation", skeletonAnimation);
    schema.field("raw_list", raw_list);
}

void OysterManager::setUp() {
    skeletonAnimation->setSkin(upgrades::lookName("lv", *myData));
    showSteaming(false);
    slots_.layOut();
    hideWhileLocked();
}

void OysterManager::showSteaming(bool steaming) {
    skeletonAnimation->play(steaming ? "open" : "idle", true);
    // The count goes up for each entry, steaming or not. At upgrade level 1 the second entry shows
    // while steaming, and otherwise none does.
    for (int level = 0; const auto& oysters : raw_list)
        oysters->setActive(level++ == upgrades::level(*myData) && steaming);
}

Routine OysterManager::finish() {
    showSteaming(false);
    co_await nextFrame();
    announceBatch();
    slots_.fill();
}

} // namespace game
