#pragma once

#include "game/kitchens/common/area.h"
#include "game/kitchens/common/batch_machine.h"

namespace game {

/// The oyster steamer, which fills its free serving slots.
class OysterManager : public BatchMachine {
public:
    void describe(Schema& schema) override;

private:
    void setUp() override;
    bool hurriesInLesson() const override { return false; }
    void onStarted() override { showSteaming(true); }
    Routine finish() override;

    void showSteaming(bool steaming);

    Area slots_;
    Handle<Animator> skeletonAnimation;
    /// The raw oysters in the steamer, by upgrade level.
    std::vector<Handle<Object>> raw_list;
};

} // namespace game
