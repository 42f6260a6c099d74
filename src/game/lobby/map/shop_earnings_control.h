#pragma once

#include "game/prelude.h"

namespace game {

/// The pin beside a restaurant on the map: not owned, in business, or with a payout that a tap collects.
class ShopEarningsControl : public Component {
public:
    void describe(Schema& schema) override;

private:
    void start() override;
    void updateUI();
    void getEarnings();

    int shopIndex = 0;
    Handle<Object> i_play;
    Handle<Object> i_gold;
    Handle<Object> i_lock;
};

} // namespace game
