#pragma once

#include "game/prelude.h"

namespace game {

struct ShopUpgradeData;

/// Shows one of two looks, by whether an upgrade item is unlocked: a full tray, say, or its closed lid, on
/// which a press does nothing.
class UnlockLook : public Component {
public:
    void describe(Schema& schema) override;

private:
    void start() override;

    const ShopUpgradeData* myData = nullptr;
    Handle<Object> i_open;
    Handle<Object> i_close;
};

} // namespace game
