/*
 * Builds the recipe table for chapter 1, counted from zero, and enters it in the cookbook during
 * static initialisation. The usual supplies cover three of the dishes, while fries have their own
 * functions that read the fryer's state.
 */
#include "game/kitchens/barbecue/chips_manager.h"
#include "player/recipes.h"

namespace player {
namespace {

using game::CookState;
using game::FoodType;

game::ChipsManager& fryer() {
    return named("fryer").require<game::ChipsManager>();
}

/// The fryer takes two taps a batch, so fries that wait in it are not coming yet.
Supply fries() {
    return {.name = "fries",
            .ready = [] { return itemsOn("friesRack"); },
            .coming = [] { return fryer().isFryingOrDraining() ? freePlaces("friesRack") : 0; },
            .make = []() -> MaybeMove {
                // Starting a batch needs an idle fryer and a free rack place, but the tap on
                // cooked fries is made even when the rack is full.
                const bool wantsBatch =
                    !fryer().isWorking() && !fryer().isFryingOrDraining() && freePlaces("friesRack") > 0;
                return wantsBatch || fryer().getFoodState() == CookState::cooked ? tap(fryer().object()) : MaybeMove();
            }};
}

// The plate's ahead list alternates steps 0 and 1, so two plates are prepared with skewers and two
// with sausages.
Recipes recipes() {
    return {
        {.food = FoodType::shop_plate,
         .item = plates(FoodType::shop_plate, "plateTray", "plates"),
         .steps = {grilled("skewerTray", "skewerGrill"), grilled("sausageTray", "sausageGrill"), topping("saucePot"),
                   topping("pepperTray"), topping("limeTray")},
         .ahead = {{0}, {1}, {0}, {1}}},
        {.food = FoodType::shop2_chip, .item = fries(), .ahead = {{0}, {0}}},
        {.food = FoodType::shop2_shenghao, .item = batch("steamer", "oysterRack"), .ahead = {{0}, {0}}},
        {.food = FoodType::shop2_beer, .item = selfFilling(FoodType::shop2_beer)},
    };
}

const Cookbook cookbook{1, recipes};

} // namespace
} // namespace player
