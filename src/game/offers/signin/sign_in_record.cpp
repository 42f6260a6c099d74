/*
 * Closes the day in the saved values before it grants and shows the rewards.
 */
#include "game/offers/signin/sign_in_record.h"

#include "game/foundation/player/grant_rewards.h"
#include "game/foundation/startup/framework_init.h"
#include "game/lobby/popups/get_res_control.h"

namespace game {

// The method can be const because the members are references: what changes is the owner's data.
void SignInRecord::claim(const RewardList& rewards) const {
    ++signDay;
    isSignToDay = true;
    signTime = FrameworkInit::nowTime;
    grantRewards(rewards);
    GetResControl::instance->setDate(rewards);
}

} // namespace game
