/*
 * Builds the recipes for chapter 2, counted from zero: one dish assembled in eight steps and three
 * candies that share one machine and one stand. A candy's supply starts nothing while any batch is
 * under way. Once the machine is free, it either drags sugar to it or, with the stand full, first
 * clears a candy that nobody wants.
 */
#include "game/kitchens/icecream/cotton_candy_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/level/food/food_plate_control.h"
#include "player/recipes.h"

#include <algorithm>

namespace player {
namespace {

using game::FoodType;

game::CottonCandyManager& candyMachine() {
    return *game::CottonCandyManager::instance;
}

// Entries already eaten do not count, so a candy whose only order is served may be thrown away.
bool isOrdered(FoodType food) {
    return std::ranges::any_of(game::GuestManager::instance->guests(), [food](const game::GuestControl* guest) {
        return std::ranges::any_of(guest->order(),
                                   [food](const auto& entry) { return entry.food == food && !entry.eaten; });
    });
}

/// The three colours share the stand, so a candy that was left behind may stand in the way of another.
MaybeMove clearTheStand() {
    // One candy goes per call. If every candy here is still ordered, there is no move and the
    // stand stays full.
    for (Object* candy : itemsOn("candyStand"))
        if (!isOrdered(candy->require<game::FoodPlateControl>().foodType))
            return throwAway(*candy);
    return {};
}

Supply candy(FoodType colour, const std::string& jar) {
    Supply supply = selfFilling(colour);
    // With red in the machine, red reports 1 coming while yellow and purple report 0.
    supply.coming = [colour] { return candyMachine().hasBatchComing() && candyMachine().candy() == colour ? 1 : 0; };
    supply.make = [jar]() -> MaybeMove {
        if (candyMachine().hasBatchComing())
            return {};
        return freePlaces("candyStand") > 0 ? drag(named(jar + "/sugar"), candyMachine().object()) : clearTheStand();
    };
    return supply;
}

Recipes recipes() {
    using enum FoodType;
    return {
        {.food = shop3_IceCream,
         .item = plates(shop3_IceCream, "boxTray", "boxes"),
         .steps = {batch("waffleMachine", "waffleRack"), topping("vanillaTub"), topping("strawberryTub"),
                   topping("chocolateTub"), topping("pistachioTub"), topping("rollTray"), topping("berryTray"),
                   topping("creamTray")},
         .ahead = {{0}, {0}, {0}, {0}}},
        {.food = shop3_candy_yellow, .item = candy(shop3_candy_yellow, "yellowJar")},
        {.food = shop3_candy_red, .item = candy(shop3_candy_red, "redJar")},
        {.food = shop3_candy_purple, .item = candy(shop3_candy_purple, "purpleJar")},
    };
}

const Cookbook cookbook{2, recipes};

} // namespace
} // namespace player
