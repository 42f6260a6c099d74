#pragma once

#include "game/kitchens/common/area.h"
#include "game/kitchens/common/batch_machine.h"

namespace game {

/// The popcorn machine, which fills the free places of its rack.
class PopcornManager : public BatchMachine {
public:
    void describe(Schema& schema) override;

private:
    void setUp() override;
    void onStarted() override;
    Routine finish() override;

    Area rack_;
    Handle<Animator> skeletonAnimation;
};

} // namespace game
