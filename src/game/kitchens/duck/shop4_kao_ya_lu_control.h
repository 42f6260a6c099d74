#pragma once

#include "game/kitchens/common/cook_station.h"

namespace game {

class Shop4CutFoodControl;

/// The duck oven ("kaoya lu"). A tap on the roast duck sends it to the carving board.
class Shop4KaoYaLuControl : public CookStation {
public:
    void describe(Schema& schema) override;

private:
    void start() override;
    void showState() override;
    bool hurriesInLesson() const override { return true; }
    void onStarted() override;
    void onCooked() override;
    void onHandedOver() override;

    void spawnDuck() { startWorking(); }

    /// The item whose level gives the duck its look.
    const ShopUpgradeData* myDuckData = nullptr;
    Handle<Shop4CutFoodControl> c_cutFood;
    Handle<Animator> osso_kaoya;
};

} // namespace game
