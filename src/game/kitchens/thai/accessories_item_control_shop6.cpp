/*
 * Carries a raw shrimp to the bin, a soup pot or a grill, tried in that order. It doesn't search
 * for its target: a pot or grill enters itself in the kitchen's temp_TangGuo or temp_kaoxiaQi
 * while the pointer is over it, and onDrop() reads those slots.
 */
#include "game/kitchens/thai/accessories_item_control_shop6.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/thai/shop6_kaoxia_control.h"
#include "game/kitchens/thai/shop6_make_food_manager.h"
#include "game/kitchens/thai/shop6_tang_guo_control.h"
#include "game/level/context/game_manager.h"

namespace game {

const Registered<AccessoriesItemControl_Shop6> registered{"AccessoriesItemControl_Shop6"};

void AccessoriesItemControl_Shop6::onPickUp() {
    DragSource::onPickUp();
    GameManager::instance->tempChunk = object();
}

void AccessoriesItemControl_Shop6::onDrop() {
    if (dropInBin(*myData))
        return;
    const Shop6MakeFoodManager& kitchen = *Shop6MakeFoodManager::instance;
    if (Shop6TangGuoControl* pot = kitchen.temp_TangGuo) {
        // A pot that has its shrimp ends the drop here, with no cue or sound, and the grill slot
        // isn't tried.
        if (pot->getStepXiaState())
            return;
        pot->setStep(SoupInput::shrimp);
        lessons::raise(Cue::dropped, object());
        playDropSound();
    } else if (Shop6KaoxiaControl* grill = kitchen.temp_kaoxiaQi; grill && !grill->isWorking()) {
        // No cue here, unlike for the pot: the grill raises Cue::started in its own onStarted().
        grill->startWorking();
        playDropSound();
    }
}

void AccessoriesItemControl_Shop6::onPutBack() {
    DragSource::onPutBack();
    GameManager::instance->tempChunk = nullptr;
    lessons::raise(Cue::missed, object());
}

} // namespace game
