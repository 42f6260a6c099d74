#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

class Shop6KaoxiaControl;
class Shop6TangGuoControl;

/// The Thai kitchen.
class Shop6MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop6MakeFoodManager> instance;

    // The soup pot and the shrimp grill under the pointer.
    Handle<Shop6TangGuoControl> temp_TangGuo;
    Handle<Shop6KaoxiaControl> temp_kaoxiaQi;
};

} // namespace game
