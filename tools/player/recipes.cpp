#include "player/recipes.h"

#include <algorithm>
#include <map>

namespace player {
namespace {

std::map<int, Recipes (*)()>& shelf() {
    static std::map<int, Recipes (*)()> books;
    return books;
}

} // namespace

Cookbook::Cookbook(int chapter, Recipes (*recipes)()) noexcept {
    shelf()[chapter] = recipes;
}

Recipes Cookbook::of(int chapter) {
    if (!shelf().contains(chapter))
        throw std::runtime_error(fmt::format("the test player has no recipes for restaurant {}", chapter + 1));
    Recipes recipes = shelf().at(chapter)();
    // A food that the book does not name is taken from a stock of it, as the plainest dishes are.
    for (int food = 0; food < game::foodTypeCount; ++food)
        if (std::ranges::find(recipes, static_cast<game::FoodType>(food), &Recipe::food) == recipes.end())
            recipes.push_back(
                {.food = static_cast<game::FoodType>(food), .item = inStock(static_cast<game::FoodType>(food))});
    return recipes;
}

} // namespace player
