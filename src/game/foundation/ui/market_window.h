#pragma once

#include "game/foundation/ui/interface_hub.h"

namespace game {

enum class Currency { gold, gems };

/// The market as the level reaches it: the panel for a purse that falls short, and the super-value pack that a level
/// offers. The market (`MarketControl`) derives from it and is known here as `MarketWindow::instance`.
class MarketWindow : public InterfaceHub {
public:
    static inline Handle<MarketWindow> instance;

    virtual void showNotEnough(Currency priceType) = 0;
    virtual void showChaozhiLibao() = 0;
    /// Counts the super-value pack's time afresh.
    virtual void doCutChaozhiLibaoTime() = 0;
};

} // namespace game
