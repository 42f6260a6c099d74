/*
 * Hands each reward to the purse, the experience or the booster counts, then saves the player data
 * once more at the end.
 */
#include "game/foundation/player/grant_rewards.h"

#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/saturating.h"

namespace game {
namespace {

void grant(const Reward& reward) {
    if (reward.kind == RewardKind::gold) {
        GameBean::addPlayerGolds(reward.amount, false);
    } else if (reward.kind == RewardKind::gems) {
        GameBean::addPlayerGems(reward.amount, false);
    } else if (reward.kind == RewardKind::experience) {
        GameBean::addPlayerExp(reward.amount, false);
    } else {
        // Boosters follow `noBurn` in the order of `playerProp`: `noBurn` gives 0, the next kind
        // 1. Beyond the array, `at` throws.
        const auto booster = static_cast<std::size_t>(reward.kind) - static_cast<std::size_t>(RewardKind::noBurn);
        int& count = GameBean::playerProp.at(booster);
        count = saturatingAdd(count, reward.amount);
    }
}

} // namespace

void grantRewards(const RewardList& rewards) {
    for (const Reward& reward : rewards)
        grant(reward);
    // Needed for experience and boosters, which nothing above has saved.
    GameBean::savePlayerData();
}

} // namespace game
