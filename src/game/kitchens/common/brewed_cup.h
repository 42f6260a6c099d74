#pragma once

#include "game/level/food/drinks_control.h"

namespace game {

/// The cup of a brewing machine: it waits while the drink brews, and is poured in the last second.
class BrewedCup : public DrinksControl {
private:
    bool hurriesInLesson() const override { return false; }
    float pouringTime() const override { return 1; }
};

} // namespace game
