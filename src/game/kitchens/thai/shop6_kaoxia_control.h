#pragma once

#include "game/kitchens/thai/shrimp_station.h"

namespace game {

/// The grill for one shrimp ("kao xia").
class Shop6KaoxiaControl : public ShrimpStation {
public:
    void describe(Schema& schema) override;

private:
    void setHovered(bool hovered) override;
    void showState() override;
    void onStarted() override;
    bool keepsRingInHand() const override;

    Handle<Object> i_trans_raw;
    Handle<Particles> eff_cooked;
    Handle<Particles> eff_burnt;
};

} // namespace game
