#pragma once

#include "game/foundation/ui/reward.h"

namespace game {

struct IAPSettings;

/// What `SdkContorl::successCallBack` grants at once for an offer, for a panel to show beforehand.
RewardList rewardsOf(const IAPSettings& offer);

} // namespace game
