#pragma once

#include <vector>

#include "game/foundation/data/guest_data.h"
#include "levelgen/menu.h"
#include "levelgen/plan.h"

namespace levelgen {

/// One row of a guest file.
struct Guest {
    float delay = 0;
    game::GuestData::GuestWantFood order;
};

/// A finished level: its row of the level table and its guest file.
struct Level {
    int chapter = 0;
    int index = 0;
    int openTime = 0;
    int targetGolds = 0;
    int tip = 0;
    int newFood = -1;
    int exp = 0;
    int rule = -1;
    std::vector<Guest> guests;
};

/// Makes the level that a plan asks for, as far as the modelled cook can keep up with it.
Level makeLevel(const Menu& menu, const LevelPlan& plan);

} // namespace levelgen
