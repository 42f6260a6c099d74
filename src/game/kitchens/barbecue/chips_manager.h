#pragma once

#include "game/kitchens/common/area.h"
#include "game/kitchens/common/cook_station.h"

namespace game {

/// The fryer. One tap starts a batch of fries ("chips"), and another takes it out to the free serving slots.
class ChipsManager : public CookStation {
public:
    void describe(Schema& schema) override;
    void touchDown() override;

    bool isFryingOrDraining() const;

private:
    void start() override;
    bool hurriesInLesson() const override { return true; }
    void showState() override;
    void onStarted() override;
    void onCooked() override;
    void onHandedOver() override;

    Routine createChips();

    Area slots_;
    Handle<Animator> skeletonAnimation;
    Handle<Particles> eff_cooked;
    Handle<Particles> eff_burned;
    RoutineHandle draining_;
};

} // namespace game
