/*
 * Boils noodles through the cook station's cycle but does not keep them: onCooked() empties the
 * pot and fills the stack at once, so they are never left to be dragged or to burn. For that
 * reason showState() tells only working from idle.
 */
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/common/cook_station.h"
#include "game/kitchens/duck/stack_item_control.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

/// The noodle pot ("zhuguo"), which fills the noodle stack as soon as it has boiled ("zhu").
class Shop4ZhuguoControl : public CookStation {
public:
    void describe(Schema& schema) override {
        CookStation::describe(schema);
        schema.field("c_stack", c_stack);
        schema.field("osso_skeleton", osso_skeleton);
        schema.handler("spawnFood", this, &Shop4ZhuguoControl::spawnFood);
    }

private:
    // A call while the pot is boiling has no effect, because startWorking() refuses it.
    void spawnFood() { startWorking(); }

    void start() override {
        osso_skeleton->setSkin(upgrades::lookName("guo", *myData));
        CookStation::start();
        object().setActive(upgrades::isUnlocked(*myData));
    }

    bool hurriesInLesson() const override { return true; }

    void showState() override {
        // The second argument loops the clip: "idle" repeats, while "close" plays once and gives
        // way to the queued "zhu".
        osso_skeleton->play(isWorking() ? "close" : "idle", !isWorking());
        if (isWorking())
            osso_skeleton->queue("zhu", true);
    }

    void onStarted() override {
        TaskShop::updateChapterTask("3_8");
        lessons::raise(Cue::started, object());
    }

    void onCooked() override { getFood(); }

    void getFood() {
        // Emptied before the cue is raised, so the pot can already take the next batch when a
        // lesson hears of this one.
        disactiveItem();
        c_stack->setNumFull();
        lessons::raise(Cue::cooked, object());
    }

    Handle<StackItemControl> c_stack;
    Handle<Animator> osso_skeleton;
};

const Registered<Shop4ZhuguoControl> registered{"Shop4ZhuguoControl"};

} // namespace
} // namespace game
