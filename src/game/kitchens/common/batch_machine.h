#pragma once

#include "game/level/food/countdown.h"
#include "game/prelude.h"

namespace game {

class LoopSound;
class TimerRing;
struct ShopUpgradeData;

/// A machine that works for its making time once it is started, and then puts out a batch. Nothing burns in it.
class BatchMachine : public Component {
public:
    void describe(Schema& schema) override;

    /// Starts a batch, unless one is running.
    void touchDown();
    bool isWorking() const { return isMakeing; }
    /// A batch is running, or is finished and not yet out.
    bool hasBatchComing() const { return isMakeing || output_.running(); }

protected:
    /// Takes on the look of its upgrade level and lays out its slots.
    virtual void setUp() = 0;
    /// Time stands still for it.
    virtual bool isHalted() const;
    virtual bool hurriesInLesson() const { return true; }
    /// A batch has begun: the working look, a task, a lesson's step.
    virtual void onStarted() = 0;
    /// The time has run out: the finishing look, and then the batch.
    virtual Routine finish() = 0;

    void hideWhileLocked();
    /// Ends the working sound, unless the next batch has begun meanwhile, and rings the bell.
    void announceBatch();

    const ShopUpgradeData* myData = nullptr;

private:
    void start() override;
    void update() override;

    Handle<TimerRing> timer;
    Sound sfx_making = nullptr;
    Handle<LoopSound> as_sfx_making;
    Countdown makeTime;
    RoutineHandle output_;
    bool isMakeing = false;
};

} // namespace game
