#pragma once

#include "game/level/sources/stack.h"

namespace game {

/// The noodle and sauce stacks of the duck restaurant.
class StackItemControl : public Stack {};

} // namespace game
