#pragma once

#include "game/prelude.h"

namespace game {

// The newbie pack's time, which the lobby and the restaurant screen both count down.

bool isNewbiePackOnOffer();
void endNewbiePack();
/// Writes the time that is left once a second, and at the end takes the button and the offer away.
Routine countDownXinshou(Handle<Object> button, Handle<Label> time);

} // namespace game
