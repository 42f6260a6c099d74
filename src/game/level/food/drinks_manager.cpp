/*
 * Keeps the taps of a machine supplied with cups and passes presses on the machine to one of them.
 * start shows the slots in use and, after a short delay, createDrinks fills them; later a cup that
 * is served or binned calls createDrinks again. Cups report back through startMachine and
 * stopMachine, which run the pouring effects and end the shared sound.
 */
#include "game/level/food/drinks_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/drinks_control.h"
#include "game/level/food/loop_sound.h"
#include "game/level/food/place.h"
#include "game/level/food/upgrades.h"
#include "game/level/screen/game_hud.h"

#include <algorithm>

namespace game {
namespace {

constexpr float firstCupsDelay = 0.2F;

} // namespace

const Registered<DrinksManager> registered{"DrinksManager"};

void DrinksManager::describe(Schema& schema) {
    schema.field("data", data);
    schema.field("pb_drink", pb_drink);
    schema.field("ponit", ponit);
    schema.option("sf_drink", sf_drink);
    schema.field("sfx_drinkM_run", sfx_drinkM_run);
    schema.handler("touchDown", this, &DrinksManager::touchDown);
    schema.handler("drag", this, &DrinksManager::drag);
    schema.handler("touchUp", this, &DrinksManager::touchUp);
}

void DrinksManager::start() {
    // With 2 in use of 3 slots, indexes 0 and 1 are shown and 2 is hidden, and a hidden slot is
    // not free to createDrinks.
    for (int index = 0; const auto& slot : ponit)
        slot->object().setActive(index++ < upgrades::useNum(*data));
    as_drinkM_run = LoopSound::addTo(object(), sfx_drinkM_run);
    startRoutine(makeFirstCups());
}

Routine DrinksManager::makeFirstCups() {
    co_await seconds(firstCupsDelay);
    while (GameHUD::isPaused())
        co_await endOfFrame();
    if (!lessons::holds(LessonRule::cupsWait))
        createDrinks();
}

DrinksControl* DrinksManager::createDrinks() {
    DrinksControl* last = nullptr;
    // Handles of cups that are gone read as null; removing them and appending new ones keeps the
    // list in order of age.
    std::erase(drinkList, nullptr);
    for (int index = 0; index < std::ssize(ponit); ++index) {
        Place& slot = *ponit[static_cast<std::size_t>(index)];
        if (!slot.isFree())
            continue;
        auto& cup = slot.put(pb_drink).require<DrinksControl>();
        cup.startFilling(*this, index, upgrades::makeTime(*data));
        drinkList.emplace_back(cup);
        as_drinkM_run->play();
        onCupPlaced(index);
        last = &cup;
    }
    return last;
}

Particles* DrinksManager::pourEffect(int index) const {
    return index < std::ssize(sf_drink) ? sf_drink[static_cast<std::size_t>(index)].get() : nullptr;
}

void DrinksManager::startMachine(int index) {
    if (Particles* effect = pourEffect(index))
        effect->play();
}

void DrinksManager::stopMachine(int index) {
    if (Particles* effect = pourEffect(index))
        effect->stop();
    if (lessons::running())
        for (const Handle<Particles>& effect : sf_drink)
            effect->stop();
    // The finished cup already counts as full, so the sound ends with the last cup that was
    // filling.
    if (std::ranges::none_of(drinkList, [](const DrinksControl* cup) { return cup && !cup->isFull(); }))
        as_drinkM_run->stop();
}

void DrinksManager::touchDown() {
    const auto oldest = std::ranges::find_if(drinkList, [](const DrinksControl* cup) { return cup && cup->isFull(); });
    if (oldest == drinkList.end())
        return;
    // drinkTemp is kept after the release; drag and touchUp on a cup that is not held return at
    // once.
    drinkTemp = *oldest;
    drinkTemp->touchDown();
}

void DrinksManager::drag() {
    if (drinkTemp)
        drinkTemp->drag();
}

void DrinksManager::touchUp() {
    if (drinkTemp)
        drinkTemp->touchUp();
}

} // namespace game
