#include "game/lobby/map/newbie_pack.h"

#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/offers/market/market_control.h"

namespace game {

bool isNewbiePackOnOffer() {
    return GameBean::showXinshouLibaoState == PackState::onOffer;
}

void endNewbiePack() {
    GameBean::showXinshouLibaoState = PackState::over;
    GameBean::saveXinshouLibao();
}

Routine countDownXinshou(Handle<Object> button, Handle<Label> time) {
    while (DateTime::now() <= GameBean::xinshouLibaoTime) {
        time->setText(hoursMinutesSeconds(GameBean::xinshouLibaoTime - DateTime::now()));
        co_await seconds(1);
    }
    button->hide();
    MarketControl::instance->closeXinshoulibao();
    endNewbiePack();
}

} // namespace game
