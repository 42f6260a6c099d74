// The box that a restaurant's stars open. Every opening of the screen hides it, so no player meets it yet.

#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/grant_rewards.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/restaurant/shop_infor_control.h"

namespace game {
namespace {

constexpr std::size_t boxOpenIndex = 0;

// The three reward lists run in parallel: entry i of the kinds, the values and the counts makes
// one reward. The checked access throws if either of the other lists is shorter than the kinds.
RewardList boxRewards(const ShopData& shop) {
    RewardList rewards;
    const std::vector<int>& kinds = shop.rewardsType.at(boxOpenIndex);
    for (std::size_t i = 0; i < kinds.size(); ++i)
        rewards.push_back({static_cast<RewardKind>(kinds[i]), shop.rewardsValue.at(boxOpenIndex).at(i),
                           shop.rewardsNum.at(boxOpenIndex).at(i)});
    return rewards;
}

} // namespace

void ShopInforControl::describeStarBox(Schema& schema) {
    schema.field("view_baoxiang", view_baoxiang);
    schema.field("view_rewards", view_rewards);
    schema.field("anim_view_rewards", anim_view_rewards);
    schema.handler("OnClick_box", this, &ShopInforControl::OnClick_box);
}

void ShopInforControl::hideStarBox() {
    view_rewards->hide();
    view_baoxiang->hide();
}

void ShopInforControl::OnClick_box() {
    // A star count equal to the need is enough. With a need of 10, a tap at 9 stars only previews
    // the rewards and a tap at 10 grants them.
    if (shopBean->getLevelAllStar() < shopBean->getRewardsNeedStar().at(boxOpenIndex)) {
        // A tap during the preview starts no second routine, which would replay the animations and
        // hide the view at the wrong moment.
        if (!view_rewards->active())
            startRoutine(previewBoxRewards());
        return;
    }
    const RewardList rewards = boxRewards(*shopBean->shopData);
    grantRewards(rewards);
    GetResControl::instance->getBoxRewards(rewards);
    // The mark is set before the save below, so that the save comes after both the grant and the
    // mark.
    shopBean->boxState.at(boxOpenIndex) = 1;
    hideStarBox();
    GameBean::saveGameData();
}

Routine ShopInforControl::previewBoxRewards() {
    view_rewards->show();
    anim_view_rewards->play("UI Element Appear");
    // The view stands for two seconds, counted from the start of its appearance. The half second
    // further down lets the closing animation play before the view is hidden, so a whole preview
    // lasts 2.5 seconds.
    co_await seconds(2);
    anim_view_rewards->play("UI Element Appear Back");
    co_await seconds(0.5F);
    view_rewards->hide();
}

} // namespace game
