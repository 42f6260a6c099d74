/*
 * Keeps the newbie pack's offer and counts it down on whatever button and label the caller passes
 * in. The state lives in GameBean, so both screens share one offer, and ending it also saves it.
 * The countdown reads the timer afresh for each tick; a tick without a wait ends the loop, and the
 * pack's open panel is closed along with the offer.
 */
#include "game/lobby/map/newbie_pack.h"

#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/lobby/popups/market_panels.h"

namespace game {

bool isNewbiePackOnOffer() {
    return GameBean::showXinshouLibaoState == PackState::onOffer;
}

void endNewbiePack() {
    GameBean::showXinshouLibaoState = PackState::over;
    GameBean::saveXinshouLibao();
}

Routine countDownXinshou(Handle<Object> button, Handle<Label> time) {
    for (;;) {
        const CountdownTick tick = countdownTick(GameBean::newbiePackTimer().left());
        time->setText(tick.text);
        if (!tick.wait)
            break;
        const float wait = *tick.wait;
        co_await seconds(wait);
    }
    button->hide();
    MarketPanels::instance->closeXinshoulibao();
    endNewbiePack();
}

} // namespace game
