#pragma once

#include "game/kitchens/common/area.h"

namespace game {

/// The soup ("tang") line: its pots, and the heat retainers in which it keeps empty bowls ready.
class Shop6TangManager : public Component {
public:
    static inline Handle<Shop6TangManager> instance;

    /// Fills every free retainer in a moment.
    void spawnTang() { startRoutine(retainers_.refillSoon()); }

private:
    Area retainers_;
};

} // namespace game
