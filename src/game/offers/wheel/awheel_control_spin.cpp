// A spin of the wheel, from its price to its prize.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/grant_rewards.h"
#include "game/foundation/player/saturating.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/offers/market/market_control.h"
#include "game/offers/wheel/awheel_control.h"
#include "game/offers/wheel/wheel_draw.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float fullTurn = 360;
constexpr float slotAngle = 36;
/// How far from a slot's middle the pointer may stop; less than half a slot.
constexpr float stopSpread = 15;

constexpr float prizeDelay = 0.5F;
constexpr float turnBackDelay = 1.5F;
constexpr float turnBackSeconds = 0.5F;

} // namespace

void AwheelControl::spin(bool isMinus) {
    if (isStart)
        return;
    if (isMinus && GameBean::playerGolds < price()) {
        MarketControl::instance->showNotEnough(Currency::gold);
        return;
    }
    MusicControl::playSound(SoundName::ui_click);
    const std::size_t slot = slotOfRoll(odds(), Random::range(0, wheelRolls));
    if (slot != 0)
        GameBean::awheelGetAwradsCount = saturatingAdd(GameBean::awheelGetAwradsCount, 1);
    if (isMinus)
        GameBean::addPlayerGolds(-price(), true);
    startRoutine(turnTo(slot));
}

Routine AwheelControl::turnTo(std::size_t slot) {
    isStart = true;
    b_close->hide();
    anim_light->setFlag("flash", true);

    // The wheel may not have turned back from the last spin yet, and that must not pull it off this one's slot.
    turnBack.kill();
    const float from = trans_wheel->angle();
    const float turn = Random::range(-1.F, 1.F) * stopSpread + static_cast<float>(extraSpins) * fullTurn +
                       static_cast<float>(slot) * slotAngle;
    for (float left = rotateDuration; left > 0;) {
        left = std::max(left - Time::delta(), 0.F);
        turnWheel(std::lerp(from, -turn, curve(1 - left / rotateDuration)));
        co_await nextFrame();
    }

    anim_light->setFlag("flash", false);
    eff_stop->play();
    co_await seconds(prizeDelay);
    pay(prizeOf(slot));
    resetWheel();
    isStart = false;
    b_close->show();
}

void AwheelControl::turnWheel(float angle) {
    const bool passesPeg = std::lround(angle / slotAngle) != std::lround(trans_wheel->angle() / slotAngle);
    trans_wheel->setAngle(angle);
    // At full speed, a tick for every peg would take all the sound channels.
    if (passesPeg && !anim_pointer->isPlaying()) {
        anim_pointer->play("flick");
        MusicControl::playSound(sfx_peg);
    }
}

void AwheelControl::pay(const Reward& prize) {
    grantRewards({prize});
    GameBean::saveGameData();
    GameBean::saveAwheelData();
    GetResControl::instance->setDate({prize});
}

void AwheelControl::resetWheel() {
    // The short way, without unwinding the whole turns.
    trans_wheel->setAngle(std::remainder(trans_wheel->angle(), fullTurn));
    turnBack = Tween::rotate(*trans_wheel, 0, turnBackSeconds).delay(turnBackDelay);
}

} // namespace game
