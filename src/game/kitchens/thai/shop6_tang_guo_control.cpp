#include "game/kitchens/thai/shop6_tang_guo_control.h"

namespace game {

void Shop6TangGuoControl::setStep(SoupInput input) {
    (input == SoupInput::shrimp ? step_xia : step_tang) = true;
    showState();
    if (step_tang && step_xia)
        startWorking();
}

} // namespace game
