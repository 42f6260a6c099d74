/*
 * Moves a restaurant's earnings into the purse, counts them towards an achievement and sets up the
 * next cycle. The amount is read before the record is reset, and saving comes last to store the
 * purse and the new cycle together.
 */
#include "game/lobby/waiters/payout.h"

#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/popups/get_res_control.h"

namespace game {
namespace {

constexpr int flyingCoins = 10;
constexpr std::string_view payoutAchievement = "task_41";

} // namespace

void collectPayout(ShopBean& shop, const Object& source, bool isUpdate) {
    const int amount = shop.getEarnings();
    GameBean::addPlayerGolds(amount, isUpdate);
    TaskShop::updateAchievementTask(payoutAchievement, amount);
    shop.earningState = EarningState::idle;
    shop.setEarnings();
    GetResControl::instance->createRes(RewardKind::gold, source.worldPosition(), flyingCoins);
    GameBean::saveGameData();
}

} // namespace game
