#pragma once

#include "game/kitchens/common/area.h"
#include "game/kitchens/common/batch_machine.h"

namespace game {

/// The waffle machine, which fills its free slots one after another.
class WaffleManager : public BatchMachine {
public:
    void describe(Schema& schema) override;

private:
    void setUp() override;
    void onStarted() override;
    Routine finish() override;

    /// The machine has each of its clips once for every upgrade level.
    std::string clipFor(const std::string& action) const;

    Area slots_;
    Handle<Animator> osso_machine;
};

} // namespace game
