#pragma once

#include "game/foundation/ui/reward.h"

#include <string_view>

namespace game {

struct IAPSettings;

/// What `SdkContorl::successCallBack` grants at once for an offer, for a panel to show beforehand.
RewardList rewardsOf(const IAPSettings& offer);

/// Whether taking an offer with this key grants anything. An offer bought with gems has no contents of its own.
bool hasContents(std::string_view key);

} // namespace game
