/*
 * Draws the state of one order as its owner reports it: the bubble's height, the rows ticked off,
 * the mood on the patience bar and the eager size. It decides none of these itself.
 */
#include "game/level/customers/order_bubble.h"

namespace game {
namespace {

const Registered<OrderBubble> registered{"OrderBubble"};

constexpr float restingScale = 0.9F;
/// The room above the first row and below the last, together.
constexpr float margins = 30;

} // namespace

void OrderBubble::describe(Schema& schema) {
    schema.field("pointList", pointList);
    schema.field("rowHeight", rowHeight);
    schema.field("imgWaitTime", imgWaitTime);
    schema.field("spx_time", spx_time);
    schema.field("eff_time", eff_time);
    schema.field("eff_done", eff_done);
}

void OrderBubble::setRows(std::size_t count) {
    // Only the height changes: with a rowHeight of 80, three rows give 30 + 240 = 270.
    object().setSize({object().size().x, margins + rowHeight * static_cast<float>(count)});
}

void OrderBubble::showEaten(std::size_t row) {
    // The icons must go first, since the effect is created under the same point and would be
    // destroyed with them.
    for (Object* icon : point(row).children())
        icon->destroyNow();
    eff_done.create(point(row));
}

void OrderBubble::setMood(Mood mood) {
    imgWaitTime->setSprite(spx_time.at(static_cast<std::size_t>(mood)));
}

void OrderBubble::setEager(bool eager) {
    object().setScale(eager ? 1 : restingScale);
}

} // namespace game
