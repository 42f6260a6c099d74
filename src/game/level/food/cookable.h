#pragma once

#include "game/level/food/countdown.h"
#include "game/level/food/draggable.h"

namespace game {

class TimerRing;

enum class CookState { empty = -1, cooking, cooked, burnt };

/// Counts a burning for its achievement, and ends a challenge level in which nothing may burn.
void reportBurntFood();

/// Food on the heat: it cooks for its making time, then waits to be taken, and burns if it waits too long.
/// It can be picked up once it is cooked, and does not burn in the hand.
class Cookable : public Draggable {
public:
    void describe(Schema& schema) override;

    CookState getFoodState() const { return state; }

protected:
    void update() override;
    bool canPickUp() const override { return state == CookState::cooked || state == CookState::burnt; }
    void onPickUp() override;
    void onPutBack() override;

    /// Time stands still for it.
    virtual bool isHalted() const;
    virtual bool keepsRingInHand() const { return false; }
    virtual void onCooked() = 0;
    virtual void onBurnt() = 0;

    void startCooking(float seconds, bool hurriesInLesson);
    /// Takes it off the heat.
    void setEmpty();

    /// The seconds that cooked food can wait.
    float failTimeConst = 12;

private:
    void cook();
    void overcook();
    void burn();
    void pulse();
    void stopWarning();

    Handle<TimerRing> timer;
    /// What blushes red, over and over, while the food waits.
    Handle<Object> pulsing;

    CookState state = CookState::empty;
    Countdown makeTime;
    Countdown failTime;
    bool isUpcomingBurnt = false;
    int pulseFrames_ = 0;
};

} // namespace game
