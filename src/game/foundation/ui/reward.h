#pragma once

#include <cstddef>
#include <vector>

namespace game {

/// What the player can be given. Tables name these by number; the middle three are the boosters in their order.
enum class RewardKind { gold, gems, noBurn, stopClock, stopPatience, experience };

inline constexpr std::size_t rewardKindCount = 6;

/// The kind of a booster, counted from 0.
constexpr RewardKind boosterReward(int booster) {
    return static_cast<RewardKind>(static_cast<int>(RewardKind::noBurn) + booster);
}

/// One row of the reward display.
struct Reward {
    RewardKind kind = RewardKind::gold;
    int amount = 0;
    /// How many small icons fly to the resource bar.
    int icons = 0;
};

using RewardList = std::vector<Reward>;

} // namespace game
