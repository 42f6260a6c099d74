/*
 * Manages a row of places that hold food. `layOut` shows the places bought and clears the matching
 * locks; `spawn` fills the first free place, while `fill` and `refillSoon` fill all free ones.
 * Both ways go through `put`, which adds the sound, and `putSilently`, which reports when the
 * first place gets an item.
 */
#include "game/kitchens/common/area.h"

#include "game/foundation/audio/music_control.h"
#include "game/level/food/rows.h"
#include "game/level/food/upgrades.h"
#include "game/level/screen/game_hud.h"

#include <algorithm>

namespace game {
namespace {

constexpr float refillDelay = 0.1F;

} // namespace

void Area::describe(Schema& schema, const Fields& fields) {
    const auto describePart = [&schema](std::string_view name, auto& part) {
        if (!name.empty())
            schema.field(name, part);
    };
    describePart(fields.data, data_);
    describePart(fields.places, places_);
    describePart(fields.item, template_);
    describePart(fields.locks, locks_);
    describePart(fields.sound, sound_);
}

void Area::layOut() {
    // Without upgrade data, places and locks stay as the scene has them.
    if (!data_)
        return;
    const int bought = upgrades::useNum(*data_);
    const bool unlocked = upgrades::isUnlocked(*data_);
    for (int index = 0; const auto& place : places_)
        place->object().setActive(index++ < bought && unlocked);
    hideFirst(locks_, locksOpened(bought, unlocked));
}

// Gives how many locks `layOut` hides. With four places bought, a lock on every pair gives 2, and
// the last layout gives 3 because the first place has no lock. With a lock on every place, an area
// not yet unlocked counts them all, so none is left showing.
int Area::locksOpened(int placesBought, bool unlocked) const {
    if (layout_ == Locks::onEveryPlace)
        return unlocked ? placesBought : static_cast<int>(locks_.size());
    return layout_ == Locks::onEveryPair ? placesBought / 2 : placesBought - 1;
}

Object* Area::spawn(const Template& item) {
    const auto free = std::ranges::find_if(places_, [](const Place* place) { return place->isFree(); });
    return free == places_.end() ? nullptr : &put(**free, item);
}

void Area::fill() {
    for (const auto& place : places_)
        if (place->isFree())
            put(*place, template_);
}

Routine Area::refillSoon() {
    co_await seconds(refillDelay);
    // A pause that is on when the delay ends holds the refill back, frame by frame, until the game
    // goes on.
    while (GameHUD::isPaused())
        co_await endOfFrame();
    fill();
}

Object& Area::put(Place& place, const Template& item) const {
    if (sound_)
        MusicControl::playSound(sound_);
    return putSilently(place, item);
}

Object& Area::putSilently(Place& place, const Template& item) const {
    Object& made = place.put(item);
    // Compares addresses, so only the front place counts, and listeners get the item once it is
    // already in place.
    if (&place == places_.front())
        firstPlaceFilled.raise(made);
    return made;
}

} // namespace game
