#pragma once

#include "player/supply.h"

namespace player {

/// How one food type is made.
struct Recipe {
    game::FoodType food{};
    /// What is handed to the customer: an empty plate to begin with, or the finished thing.
    Supply item;
    /// Entry i is dragged onto the item to add step i.
    std::vector<Supply> steps = {};
    /// What to have ready before anybody asks for it: a list of steps for each such dish.
    std::vector<std::vector<int>> ahead = {};
    /// What cannot wait until the dish is ordered, such as saving food from the fire.
    std::function<MaybeMove()> rescue = {};
};

/// All that the test player knows of a restaurant.
using Recipes = std::vector<Recipe>;

/// Makes a restaurant known to the test player. One stands in the restaurant's file:
///     const Cookbook cookbook{0, recipes};
class Cookbook {
public:
    Cookbook(int chapter, Recipes (*recipes)()) noexcept;

    /// Throws for a restaurant that has none.
    static Recipes of(int chapter);
};

} // namespace player
