/*
 * Binds the toast's label and registers the "destroy" handler through which its animation removes
 * it.
 */
#include "game/lobby/popups/tips_control.h"

namespace game {

const Registered<TipsControl> registered{"TipsControl"};

void TipsControl::describe(Schema& schema) {
    schema.field("t_infor", t_infor);
    schema.handler("destroy", this, &TipsControl::destroy);
}

} // namespace game
