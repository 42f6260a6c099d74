#pragma once

#include "game/kitchens/common/batch_machine.h"

namespace game {

class Stack;

/// The rice cooker, which refills the rice stack.
class RiceManager : public BatchMachine {
public:
    void describe(Schema& schema) override;

private:
    void setUp() override;
    void onStarted() override;
    Routine finish() override;

    Handle<Stack> skItemControl;
    Handle<Animator> osso_Animation;
};

} // namespace game
