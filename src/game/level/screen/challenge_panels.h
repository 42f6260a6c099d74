#pragma once

#include "game/prelude.h"

namespace game {

/// The challenge event's panels as the level screen opens them after a challenge level. The event
/// (`ActivityMananger`) derives from it and is known here as `ChallengePanels::instance`.
class ChallengePanels : public Component {
public:
    static inline Handle<ChallengePanels> instance;

    /// Opens the challenge panel.
    virtual void showActivity() = 0;
    /// Opens the panel from which the next level starts, and enters the challenge mode.
    virtual void showActivityLevelInfor() = 0;
};

} // namespace game
