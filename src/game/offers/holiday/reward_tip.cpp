#include "game/offers/holiday/reward_tip.h"

namespace game {
namespace {

const Registered<RewardTip> registered{"RewardTip"};

constexpr float scaleSeconds = 0.5F;
constexpr float heldSeconds = 2;

} // namespace

void RewardTip::showAwardeTips(Vec2 position) {
    showing.kill();
    object().setPosition(position);
    object().setScale(0);
    object().show();
    showing = Tween::sequence(*this)
                  .append(Tween::scale(object(), 1, scaleSeconds).ease(Ease::outBack))
                  .wait(heldSeconds)
                  .append(Tween::scale(object(), 0, scaleSeconds))
                  .call([this] { object().hide(); });
}

} // namespace game
