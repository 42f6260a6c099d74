/*
 * Picks the look once, at start, from the item's unlocked state; an unlocking after that is not
 * shown until the component starts again.
 */
#include "game/kitchens/common/unlock_look.h"

#include "game/level/food/upgrades.h"

namespace game {

const Registered<UnlockLook> registered{"UnlockLook"};

void UnlockLook::describe(Schema& schema) {
    schema.field("myData", myData);
    schema.field("i_open", i_open);
    schema.field("i_close", i_close);
}

void UnlockLook::start() {
    const bool unlocked = upgrades::isUnlocked(*myData);
    i_open->setActive(unlocked);
    i_close->setActive(!unlocked);
    object().setInteractable(unlocked);
}

} // namespace game
