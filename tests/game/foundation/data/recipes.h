#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/foundation/data/food_type.h"
#include "game/foundation/data/text_table.h"

namespace game::recipes {

/// A food as the menu table describes it, read here apart from the level generator so as to check what it wrote.
struct Recipe {
    std::string plate;
    /// The item of each step that a guest file lists; a food without any lists a single 0.
    std::vector<std::string> listed;
    /// Exactly one of the listed steps from `firstChoice` up to before `choiceEnd` is taken, and all before them.
    int firstChoice = 0;
    int choiceEnd = 0;
    /// The base plate's step 0, which is not listed.
    std::string base;
};

namespace column {
enum : std::size_t { food = 1, role = 3, step = 4, item = 6 };
} // namespace column

inline std::map<FoodType, Recipe> readMenu() {
    std::ifstream file(MARMALOO_MENU);
    std::stringstream text;
    text << file.rdbuf();
    const TextTable menu("menu.tsv", text.str());

    std::map<FoodType, Recipe> recipes;
    std::map<FoodType, std::map<int, const TableRow*>> steps;
    std::map<FoodType, bool> hasBase;
    for (const TableRow& row : menu) {
        const auto food = static_cast<FoodType>(row.integer(column::food));
        const std::string role = row.text(column::role);
        if (role == "plate" || role == "base-plate") {
            recipes[food].plate = row.text(column::item);
            hasBase[food] = role == "base-plate";
        } else {
            steps[food][row.integer(column::step)] = &row;
        }
    }
    for (auto& [food, recipe] : recipes) {
        int always = 0;
        int choices = 0;
        for (const auto& [step, row] : steps[food]) {
            if (hasBase[food] && step == 0) {
                recipe.base = row->text(column::item);
                continue;
            }
            recipe.listed.push_back(row->text(column::item));
            always += row->text(column::role) == "always" ? 1 : 0;
            choices += row->text(column::role) == "choice" ? 1 : 0;
        }
        // Steps that are always taken and no choice: the last of them stands as a choice of one.
        recipe.firstChoice = choices > 0 ? always : std::max(always - 1, 0);
        recipe.choiceEnd = always + choices;
    }
    return recipes;
}

inline const std::map<FoodType, Recipe>& all() {
    static const std::map<FoodType, Recipe> recipes = readMenu();
    return recipes;
}

} // namespace game::recipes
