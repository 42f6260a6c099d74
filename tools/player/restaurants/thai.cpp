/*
 * Builds the recipes for chapter 5, counted from zero. The grill and soup functions look for the
 * first idle station and return one move for it. The pineapple machine matters to two dishes, as
 * its diced fruit is both a step of one and the whole of the other.
 */
#include "game/kitchens/thai/shop6_kaoxia_control.h"
#include "game/kitchens/thai/shop6_tang_guo_control.h"
#include "player/recipes.h"

namespace player {
namespace {

using namespace game;

Move bringShrimp(const Component& station) {
    return drag(named("shrimpTray/helping"), station.object());
}

// Shells on the rack are used before a new pineapple. The crate is tapped only when no shell is
// shown and the machine is idle.
MaybeMove fetchBowl() {
    if (freePlaces("bowls") == 0)
        return {};
    if (const auto shells = shown<engine::Button>(named("shellRack")); !shells.empty())
        return tap(shells.front()->object());
    return isBusy("pineappleMachine") ? MaybeMove() : tap(named("pineappleCrate"));
}

MaybeMove grillShrimp() {
    for (const Shop6KaoxiaControl* grill : shown<Shop6KaoxiaControl>())
        if (!grill->isWorking())
            return bringShrimp(*grill);
    return {};
}

// The first idle pot decides: it gets shrimp if getStepTangState() holds, otherwise the soup base
// is tapped.
MaybeMove boilSoup() {
    for (const Shop6TangGuoControl* pot : shown<Shop6TangGuoControl>())
        if (!pot->isWorking())
            return pot->getStepTangState() ? bringShrimp(*pot) : tap(named("soupBase"));
    return {};
}

Recipes recipes() {
    Supply bowls = selfFilling(FoodType::shop6_boluofan);
    bowls.make = fetchBowl;
    const Supply rice = stacked(
        "riceStack", [] { return isBusy("griddle"); }, [] { return tap(named("riceTray")); });
    const Supply diced = batch("pineappleMachine", "trays");
    return {
        {.food = FoodType::shop6_boluofan,
         .item = bowls,
         .steps = {rice, cooked("grills", grillShrimp), diced},
         .ahead = {{0}, {0}, {0}}},
        {.food = FoodType::shop6_boluo, .item = diced, .ahead = {{0}, {0}, {0}}},
        {.food = FoodType::shop6_tang,
         .item = selfFilling(FoodType::shop6_tang),
         .steps = {cooked("pots", boilSoup)},
         .ahead = {{0}, {0}}},
    };
}

const Cookbook cookbook{5, recipes};

} // namespace
} // namespace player
