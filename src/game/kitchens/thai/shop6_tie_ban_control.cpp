/*
 * Fries rice in BatchMachine's cycle and hands the batch to the stack `sItem`. The griddle keeps
 * no count of its own: its rice is an animation shown from onStarted() to finish(), and the amount
 * is left to the stack.
 */
#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/common/batch_machine.h"
#include "game/level/food/upgrades.h"
#include "game/level/sources/stack.h"

namespace game {
namespace {

constexpr float scoopingSeconds = 0.1F;

/// The griddle ("tie ban"), which fries a batch of rice and fills the rice stack with it.
class Shop6TieBanControl : public BatchMachine {
public:
    void describe(Schema& schema) override {
        BatchMachine::describe(schema);
        schema.field("sItem", sItem);
        schema.field("myData_rice", myData_rice);
        schema.field("osso_Animation", osso_Animation);
        schema.handler("startWorking", this, &BatchMachine::touchDown);
    }

private:
    void setUp() override {
        // The look follows the rice's upgrade data, not the machine's own.
        osso_Animation->setSkin(upgrades::lookName("lv", *myData_rice));
        osso_Animation->object().hide();
    }

    void onStarted() override {
        osso_Animation->object().show();
        lessons::raise(Cue::started, object());
    }

    Routine finish() override {
        osso_Animation->object().hide();
        announceBatch();
        // The rice leaves the griddle 0.1 seconds before the stack fills.
        co_await seconds(scoopingSeconds);
        sItem->setNumFull();
        // Raised last, so that a lesson reacting to it finds the stack already full.
        lessons::raise(Cue::cooked, object());
    }

    Handle<Stack> sItem;
    const ShopUpgradeData* myData_rice = nullptr;
    /// The rice on the heat.
    Handle<Animator> osso_Animation;
};

const Registered<Shop6TieBanControl> registered{"Shop6TieBanControl"};

} // namespace
} // namespace game
