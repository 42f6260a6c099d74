/*
 * Dresses the pots before the base class starts. Two items are read: myDataItem for the skin, data
 * for the number of slots in use.
 */
#include "game/kitchens/common/brewing_machine.h"

#include "game/level/food/rows.h"
#include "game/level/food/upgrades.h"

namespace game {

void BrewingMachine::describe(Schema& schema) {
    DrinksManager::describe(schema);
    schema.field("myDataItem", myDataItem);
    schema.field("osso_skeleton", osso_skeleton);
    schema.option("lockList", lockList);
}

void BrewingMachine::start() {
    for (int index = 0; const auto& view : osso_skeleton) {
        view->setSkin(upgrades::lookName("lv", *myDataItem));
        view->play("idle", true);
        view->object().setActive(index++ < upgrades::useNum(*data));
    }
    // The first slot has no padlock, so three slots in use hide two.
    hideFirst(lockList, upgrades::useNum(*data) - 1);
    DrinksManager::start();
}

} // namespace game
