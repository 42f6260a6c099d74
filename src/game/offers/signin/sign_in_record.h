#pragma once

#include "engine/services/date_time.h"
#include "game/foundation/ui/reward.h"

namespace game {

/// The saved values of a sign-in, daily or holiday, and the claim that both make.
struct SignInRecord {
    /// Grants and shows the rewards, moves on to the next cell and closes today. The caller saves the record.
    void claim(const RewardList& rewards) const;

    int& signDay;
    bool& isSignToDay;
    engine::DateTime& signTime;
};

} // namespace game
