/*
 * Shows a fee as a negative number that rises by moveY while it fades, then removes its own
 * object.
 */
#include "game/level/counter/deduct_gold_control.h"

namespace game {
namespace {

const Registered<DeductGoldControl> registered{"DeductGoldControl"};

constexpr float riseSeconds = 1;
constexpr float fadeDelay = 0.7F;
constexpr float fadeSeconds = 2;

} // namespace

void DeductGoldControl::describe(Schema& schema) {
    schema.field("t_num", t_num);
    schema.option("moveY", moveY);
}

void DeductGoldControl::setData(int num) {
    t_num->setText(fmt::format("-{}", num));
    Object& text = t_num->object();
    Tween::move(text, text.position() + Vec2{0, moveY}, riseSeconds);
    // The fade ends after 0.7 + 2 = 2.7 seconds, later than the one-second rise, so its end can
    // destroy the object.
    Tween::fade(text, 0, fadeSeconds).delay(fadeDelay).onComplete(this, [this] { object().destroy(); });
}

} // namespace game
