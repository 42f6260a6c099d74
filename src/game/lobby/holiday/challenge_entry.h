#pragma once

#include "game/level/screen/challenge_panels.h"

namespace game {

/// The holiday challenge as the lobby reaches it: the panel that its button and its pop-ups open, and the new day
/// that waits for the player to be back from a level. The challenge event (`ActivityMananger`) derives from it.
class ChallengeEntry : public ChallengePanels {
public:
    /// The same object as `ActivityMananger::instance`.
    static inline Handle<ChallengeEntry> instance;

    /// Begins the day that came while a level was being played, or closes the event if its dates are over.
    virtual void beginDayAfterLevel() = 0;
};

} // namespace game
