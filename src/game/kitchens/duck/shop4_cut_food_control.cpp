/*
 * Turns taps into portions. spawnDuck() loads cutCount, touchDown() spends it one cut at a time,
 * and whenever it reaches a multiple of cutsPerPortion() the pieces are redrawn and a portion goes
 * into portions_.
 */
#include "game/kitchens/duck/shop4_cut_food_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/rows.h"
#include "game/level/food/upgrades.h"

#include <algorithm>

namespace game {
namespace {

/// Cuts that do not divide by this leave a portion or two more.
constexpr int portionsPerDuck = 3;

} // namespace

const Registered<Shop4CutFoodControl> registered{"Shop4CutFoodControl"};

void Shop4CutFoodControl::describe(Schema& schema) {
    schema.field("myData", myData);
    portions_.describe(schema, {.places = "point_list", .item = "pd_duck", .sound = "sfx_appear"});
    schema.field("item_list", item_list);
    schema.field("sfx_cutMeat", sfx_cutMeat);
    schema.field("eff_cut", eff_cut);
    schema.field("cleaver", cleaver);
    schema.handler("touchDown", this, &Shop4CutFoodControl::touchDown);
}

void Shop4CutFoodControl::spawnDuck() {
    cutCount = upgrades::useNum(*myData);
    showPieces();
}

int Shop4CutFoodControl::cutsPerPortion() const {
    const int cuts = upgrades::useNum(*myData);
    // Nine cuts make 3 per portion; two cuts, being fewer than the portions, make 1. The floor of
    // 1 keeps a count of zero from becoming a divisor.
    return cuts >= portionsPerDuck ? cuts / portionsPerDuck : std::max(cuts, 1);
}

int Shop4CutFoodControl::portionsLeft() const {
    // Rounds up, so that a portion already cut into still counts: 7 cuts at 2 each give (7 + 1) /
    // 2 = 4.
    return (cutCount + cutsPerPortion() - 1) / cutsPerPortion();
}

void Shop4CutFoodControl::touchDown() {
    // With every place taken the tap is ignored before a cut is spent, so no portion comes off
    // without a place to go.
    if (!hasDuck() || std::ranges::none_of(portions_.places(), [](const Place* place) { return place->isFree(); }))
        return;
    spwan_CutEff();
    --cutCount;
    // With 7 cuts at 2 each, portions come off at 6, 4, 2 and 0 cuts left, so the first takes a
    // single cut.
    if (cutCount % cutsPerPortion() != 0)
        return;
    showPieces();
    createDuckMeat();
}

void Shop4CutFoodControl::createDuckMeat() {
    if (Object* portion = portions_.spawn())
        lessons::raise(Cue::handedOver, *portion);
}

void Shop4CutFoodControl::spwan_CutEff() {
    cleaver->play("chop", false);
    eff_cut->play();
    MusicControl::playSound(sfx_cutMeat);
}

void Shop4CutFoodControl::showPieces() {
    // An uncut duck shows all its pieces, even if item_list has more of them than there are
    // portions.
    const bool isWhole = hasDuck() && cutCount == upgrades::useNum(*myData);
    showFirst(item_list, isWhole ? static_cast<int>(item_list.size()) : portionsLeft());
}

} // namespace game
