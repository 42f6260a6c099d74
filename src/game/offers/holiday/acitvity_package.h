#pragma once

#include "game/prelude.h"

namespace game {

/// The Children's Day pack.
class AcitvityPackage : public Component {
public:
    static inline Handle<AcitvityPackage> instance;
    /// The saved flag that the pack was taken.
    static constexpr const char* BUYSTATY = "CHILDRENDAY_BUYSTATY";

    /// The pack is on offer and has not been taken.
    bool canShowPackage = false;

    void showPackage() { object().show(); }
    void hidePackage() { object().hide(); }
};

} // namespace game
