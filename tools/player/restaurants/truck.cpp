/*
 * Lists the recipes for chapter 0 entirely from the usual supplies and registers them during
 * static initialisation.
 */
#include "player/recipes.h"

namespace player {
namespace {

using game::FoodType;

// In the ahead lists {0} means step 0, the grilled meat, so four plates and four boxes are
// prepared with meat but no toppings.
Recipes recipes() {
    return {
        {.food = FoodType::sanmingzhi,
         .item = plates(FoodType::sanmingzhi, "breadTray", "plates"),
         .steps = {grilled("baconTray", "baconGrill"), topping("saladTray"), topping("cheeseTray")},
         .ahead = {{0}, {0}, {0}, {0}}},
        {.food = FoodType::wanzi,
         .item = plates(FoodType::wanzi, "boxTray", "boxes"),
         .steps = {grilled("chickenTray", "chickenGrill"), topping("ketchupStand"), topping("broccoliTray")},
         .ahead = {{0}, {0}, {0}, {0}}},
        {.food = FoodType::baomihua, .item = batch("popcornMachine", "rack"), .ahead = {{0}, {0}}},
        {.food = FoodType::kele, .item = selfFilling(FoodType::kele)},
    };
}

const Cookbook cookbook{0, recipes};

} // namespace
} // namespace player
