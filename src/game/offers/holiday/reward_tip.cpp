#include "game/offers/holiday/reward_tip.h"

namespace game {
namespace {

const Registered<RewardTip> registered{"RewardTip"};

constexpr float scaleSeconds = 0.5F;
constexpr float heldSeconds = 2;

} // namespace

void RewardTip::describe(Schema& schema) {
    schema.option("bubble", bubble);
    schema.option("tail", tail);
    schema.option("within", within);
}

void RewardTip::wake() {
    if (bubble)
        bubbleX = bubble->position().x;
    if (tail)
        tailX = tail->position().x;
}

void RewardTip::showAwardeTips(Vec2 position) {
    showing.kill();
    object().setPosition(position);
    // Shown first, so that the tip has woken and knows where its bubble was placed.
    object().show();
    keepInside();
    object().setScale(0);
    showing = Tween::sequence(*this)
                  .append(Tween::scale(object(), 1, scaleSeconds).ease(Ease::outBack))
                  .wait(heldSeconds)
                  .append(Tween::scale(object(), 0, scaleSeconds))
                  .call([this] { object().hide(); });
}

void RewardTip::keepInside() {
    if (!bubble || !within)
        return;
    bubble->setPosition({bubbleX, bubble->position().y});
    // Measured at full size, in the tip's own units, since it grows from nothing.
    object().setScale(1);
    const Affine toTip = object().worldTransform().inverse();
    const Rect room = toTip.bounds(within->worldTransform().bounds(within->rect()));
    const Rect box = toTip.bounds(bubble->worldTransform().bounds(bubble->rect()));
    const float slide = std::max(room.min.x - box.min.x, 0.0F) + std::min(room.max.x - box.max.x, 0.0F);
    bubble->setPosition({bubbleX + slide, bubble->position().y});
    if (tail)
        tail->setPosition({tailX - slide / bubble->scale().x, tail->position().y});
}

} // namespace game
