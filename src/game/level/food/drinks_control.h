#pragma once

#include "game/level/food/countdown.h"
#include "game/level/food/food_plate_control.h"

#include <limits>

namespace game {

class DrinksManager;
class LoopSound;
class TimerRing;

/// A cup in a drink machine. It fills by itself, and is replaced as soon as it is served or thrown away.
class DrinksControl : public FoodPlateControl {
public:
    void describe(Schema& schema) override;
    void setNeedFood(const std::vector<int>& needList, bool isInit) override;

    /// Stands a fresh copy under one of the machine's taps.
    void startFilling(DrinksManager& machine, int index, float seconds);
    bool isFull() const { return isFull_; }

protected:
    enum class Look { filling, full, dragged };

    /// An order icon has the dragged look.
    virtual void showLook(Look look);
    virtual bool hurriesInLesson() const { return true; }
    /// The drink begins to run when no more than these seconds are left.
    virtual float pouringTime() const { return std::numeric_limits<float>::max(); }
    virtual void startPouring();

private:
    void update() override;
    bool canPickUp() const override { return isFull_; }
    void onPickUp() override;
    bool pressInLesson() override;
    void onPutBack() override;
    void onEaten() override;
    void destroyFood() override;

    void setMakeTime(float seconds);
    void finishFilling();
    /// Gives its slot back to the machine.
    void setIsUse();

    Handle<Object> img_empty;
    Handle<Object> img_full;
    Handle<Object> img_drag;
    /// The drink as it rises in the empty cup.
    Handle<Image> img_rising;
    Handle<TimerRing> timer;
    Sound sfx_drinkM_making = nullptr;
    Handle<LoopSound> as_drinkM_making;

    Handle<DrinksManager> machine_;
    int useIndex = 0;
    Countdown makeTime;
    /// Pouring ("daocha") has begun.
    bool isDaocha = false;
    bool isFull_ = false;
};

} // namespace game
