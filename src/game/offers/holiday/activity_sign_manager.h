#pragma once

#include "engine/objects/component.h"
#include "engine/services/date_time.h"

namespace game {

/// The holiday sign-in: eight gem claims, at most one a day.
class ActivitySignManager : public engine::Component {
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
