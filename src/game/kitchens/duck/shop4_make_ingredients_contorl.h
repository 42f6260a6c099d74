#pragma once

#include "game/kitchens/common/batch_machine.h"
#include "game/level/sources/wok.h"

namespace game {

class StackItemControl;

/// The wok, which takes two ingredients in either order and fries ("chao") them into a stack of sauce.
class Shop4MakeIngredientsContorl : public BatchMachine, public Wok {
public:
    static constexpr int beanPaste = 0;
    static constexpr int groundMeat = 1;

    void describe(Schema& schema) override;

    /// It is not frying, and this ingredient is not in yet.
    bool wants(int index) const { return !isWorking() && !stepStatus.at(static_cast<std::size_t>(index)); }
    void setEnterBig(bool isEnter, int order) override;
    void setStatus(int index) override;
    const Lifeline& lifeline() const override { return BatchMachine::lifeline(); }

private:
    void setUp() override;
    bool isHalted() const override;
    void onStarted() override;
    Routine finish() override;

    void enter();
    void exit();
    void getFood();

    Handle<StackItemControl> c_stackItem;
    Handle<Animator> osso_skeleton;
    /// Which of the ingredients are in.
    std::array<bool, 2> stepStatus{};
};

} // namespace game
