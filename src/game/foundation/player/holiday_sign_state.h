#pragma once

#include "engine/services/date_time.h"

namespace game {

/// What the save keeps of the holiday sign-in: eight gem claims, at most one a day. The holiday sign-in
/// (`ActivitySignManager`) derives from it, and the player state reads and writes it with the rest of the save.
class HolidaySignState {
public:
    static constexpr int claimCount = 8;

    /// The claims made so far.
    static inline int signDay = 0;
    static inline bool isSignToDay = false;
    /// The last claim, on the game clock.
    static inline engine::DateTime signTime;

    static void readSignData();
    static void saveSignData();
};

} // namespace game
