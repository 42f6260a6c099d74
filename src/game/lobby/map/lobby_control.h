#pragma once

#include "game/prelude.h"

namespace game {

/// The town between levels: the map of the six restaurants, their purchase, and the buttons around the map.
class LobbyControl : public Component {
public:
    static inline Handle<LobbyControl> instance;

    /// Shows the host's icon advert, unless something covers the map.
    void showAdIcon() {}
    /// Opens the sale panel unasked, once in a run.
    static void showTehuiLibao() {}
};

} // namespace game
