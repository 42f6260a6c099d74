#pragma once

// What serving a customer counts for outside the level: tasks, achievements, the sprint event and the piggy bank.

#include "game/foundation/data/food_type.h"

namespace game {

/// A customer has eaten this.
void setTaskBean(FoodType food);
/// A customer has left a coin bag.
void recordPayment(int prices, int tip);

} // namespace game
