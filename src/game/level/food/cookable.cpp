/*
 * Runs food through cooking, cooked and burnt, with one countdown for the making and another for
 * the wait afterwards. A derived class begins with startCooking and ends with setEmpty, and is
 * told of the changes between through onCooked and onBurnt. The ring and the blush follow the
 * countdown that is running.
 */
#include "game/level/food/cookable.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/timer_ring.h"
#include "game/level/screen/game_hud.h"

namespace game {
namespace {

/// The share of the waiting time after which the ring warns.
constexpr float warningProgress = 0.75F;

constexpr int framesToFullBlush = 36;
constexpr Color fullBlush{1, 75 / 255.0F, 75 / 255.0F};

} // namespace

void reportBurntFood() {
    if (GameManager::hasRule(ChallengeRule::nothingBurns))
        GameHUD::instance->endActivity();
    TaskShop::updateAchievementTask("task_80");
}

void Cookable::describe(Schema& schema) {
    Draggable::describe(schema);
    schema.field("timer", timer);
    schema.option("pulsing", pulsing);
    schema.option("failTimeConst", failTimeConst);
}

void Cookable::startCooking(float seconds, bool hurriesInLesson) {
    state = CookState::cooking;
    makeTime.start(seconds);
    if (hurriesInLesson && lessons::running())
        makeTime.hurry();
    // Made ready here, but it does not advance until the food is cooked.
    failTime.start(failTimeConst);
    isUpcomingBurnt = false;
    timer->restart();
}

void Cookable::setEmpty() {
    state = CookState::empty;
    stopWarning();
}

bool Cookable::isHalted() const {
    return GameHUD::isPaused() || isHeld();
}

void Cookable::update() {
    if (isHalted())
        return;
    // While a lesson runs, cooked food waits without limit.
    if (state == CookState::cooking)
        cook();
    else if (state == CookState::cooked && !lessons::running())
        overcook();
}

void Cookable::cook() {
    makeTime.advance();
    timer->setProgress(makeTime.progress());
    if (!makeTime.isOver())
        return;
    state = CookState::cooked;
    timer->setTimeSprite(RingLook::cooked);
    MusicControl::playSound(SoundName::sfx_cooking_over);
    // Called last, so the derived class finds the state and the ring already changed.
    onCooked();
}

void Cookable::overcook() {
    // With the booster the wait stands still, yet the ring and the blush are still updated.
    if (!PropManager::isChosen(Booster::noBurn))
        failTime.advance();
    timer->setProgress(failTime.progress());
    // The flag lets the picture change only once per cooking; with a wait of 12 seconds that is
    // after 9.
    if (!isUpcomingBurnt && failTime.progress() >= warningProgress) {
        isUpcomingBurnt = true;
        timer->setTimeSprite(RingLook::warning);
    }
    // Comes before burn, which turns the tint back to white; afterwards it would leave a trace of
    // red.
    pulse();
    if (failTime.isOver())
        burn();
}

void Cookable::burn() {
    reportBurntFood();
    state = CookState::burnt;
    stopWarning();
    onBurnt();
}

void Cookable::pulse() {
    if (!pulsing)
        return;
    pulseFrames_ = (pulseFrames_ + 1) % (2 * framesToFullBlush);
    // Runs from 1 down to 0 and back: frame 0 gives 36/36, frame 36 gives 0 for the full blush,
    // and frame 72 wraps to 0.
    const float paleness = static_cast<float>(std::abs(pulseFrames_ - framesToFullBlush)) / framesToFullBlush;
    pulsing->setTint(mix(fullBlush, Color::white(), paleness));
}

void Cookable::stopWarning() {
    timer->object().hide();
    pulseFrames_ = 0;
    if (pulsing)
        pulsing->setTint(Color::white());
}

void Cookable::onPickUp() {
    if (!keepsRingInHand())
        stopWarning();
}

void Cookable::onPutBack() {
    // Burnt food gets no ring back. For cooked food the wait goes on from where it stood, so a
    // warning already given is shown again.
    if (state != CookState::cooked)
        return;
    timer->object().show();
    timer->setTimeSprite(isUpcomingBurnt ? RingLook::warning : RingLook::cooked);
}

} // namespace game
