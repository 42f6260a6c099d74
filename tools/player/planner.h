#pragma once

#include "player/recipes.h"

namespace player {

/// What is worth doing in the level as it stands, the most pressing first: serving, collecting coin bags, clearing
/// away what has burnt, working on the orders of the least patient customers, and cooking ahead.
std::vector<Move> plan(const Recipes& recipes);

} // namespace player
