#pragma once

#include "game/foundation/ui/reward.h"

namespace game {

/// Gives the player the rewards and saves the player data. It shows nothing and redraws nothing.
void grantRewards(const RewardList& rewards);

} // namespace game
