/*
 * Boils soup once base and shrimp are both in, in either order. setStep() collects the two flags
 * and the later input starts the cooking; disactiveItem() clears them, so that the pot can be
 * filled again.
 */
#include "game/kitchens/thai/shop6_tang_guo_control.h"

#include "game/kitchens/thai/shop6_make_food_manager.h"

namespace game {

const Registered<Shop6TangGuoControl> registered{"Shop6TangGuoControl"};

void Shop6TangGuoControl::describe(Schema& schema) {
    ShrimpStation::describe(schema);
    schema.field("i_xia", i_xia);
    schema.field("i_tang", i_tang);
    schema.field("i_tang_cooked", i_tang_cooked);
    schema.field("i_tang_burnt", i_tang_burnt);
    schema.field("osso_tang", osso_tang);
}

void Shop6TangGuoControl::setStep(SoupInput input) {
    // Keeps the inputs from changing while the pot is at work.
    if (isWorking())
        return;
    (input == SoupInput::shrimp ? step_xia : step_tang) = true;
    // Redrawn before the check, so that a lone input is seen while the pot waits for the other.
    showState();
    if (step_tang && step_xia)
        startWorking();
}

void Shop6TangGuoControl::setHovered(bool hovered) {
    Shop6MakeFoodManager::instance->temp_TangGuo = hovered ? this : nullptr;
}

void Shop6TangGuoControl::showState() {
    static const Clips clips{.cooking = "zhu", .cooked = "zhushu", .burnt = "hu"};
    const CookState soup = getFoodState();
    const bool cooked = soup == CookState::cooked;
    const bool burnt = soup == CookState::burnt;
    i_tang->setActive(step_tang && !cooked && !burnt);
    i_xia->setActive(step_xia && !cooked && !burnt);
    // Finished soup is drawn in the pot, or by the i_trans pictures while held: a cooked soup in
    // the hand has i_trans_cooked on and i_tang_cooked off.
    i_tang_cooked->setActive(cooked && !isHeld());
    i_tang_burnt->setActive(burnt && !isHeld());
    i_trans_cooked->setActive(cooked && isHeld());
    i_trans_burnt->setActive(burnt && isHeld());
    osso_tang->object().setActive(step_tang && !isHeld());
    osso_tang->play(clips.of(soup), true);
}

void Shop6TangGuoControl::disactiveItem() {
    // Cleared first, so that any redraw in the base call finds an empty pot.
    step_tang = step_xia = false;
    ShrimpStation::disactiveItem();
}

} // namespace game
