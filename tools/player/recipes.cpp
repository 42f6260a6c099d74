#include "player/recipes.h"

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
    return shelf().at(chapter)();
}

} // namespace player
