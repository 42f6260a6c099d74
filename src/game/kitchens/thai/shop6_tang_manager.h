#pragma once

#include "game/kitchens/common/area.h"

namespace game {

/// The soup ("tang") line: its pots, and the heat retainers in which it keeps empty bowls ready.
class Shop6TangManager : public Component {
public:
    static inline Handle<Shop6TangManager> instance;

    void describe(Schema& schema) override;

    /// Fills every free retainer in a moment.
    void spawnTang() { startRoutine(retainers_.refillSoon()); }

private:
    void wake() override { instance = this; }
    void start() override;

    /// Pours soup base into the first pot that has none.
    void OnClick_creatTang();
    void showBowlToLesson(Object& bowl);

    Area pots_{Area::Locks::onEveryPlace};
    Area retainers_;
    Sound sfx_tang_appear = nullptr;
};

} // namespace game
