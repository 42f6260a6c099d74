#pragma once

#include "game/kitchens/common/cook_station.h"

namespace game {

/// The grill for one shrimp ("kao xia").
class Shop6KaoxiaControl : public CookStation {};

} // namespace game
