#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/common/batch_machine.h"
#include "game/level/food/upgrades.h"
#include "game/level/sources/stack.h"
#include "game/tutorials/lesson_hooks.h"

namespace game {
namespace {

/// The noodle pot ("zhuguo"), which fills the noodle stack as soon as it has boiled ("zhu").
class Shop4ZhuguoControl : public BatchMachine {
public:
    void describe(Schema& schema) override {
        BatchMachine::describe(schema);
        schema.field("c_stack", c_stack);
        schema.field("osso_skeleton", osso_skeleton);
        schema.handler("spawnFood", this, &Shop4ZhuguoControl::spawnFood);
    }

private:
    void spawnFood() { touchDown(); }

    void setUp() override {
        osso_skeleton->setSkin(upgrades::lookName("guo", *myData));
        osso_skeleton->play("idle", true);
        hideWhileLocked();
    }

    void onStarted() override {
        osso_skeleton->play("close", false);
        osso_skeleton->queue("zhu", true);
        TaskShop::updateChapterTask("3_8");
        lessons::next(Lesson::duck, {12});
    }

    Routine finish() override {
        getFood();
        co_return;
    }

    void getFood() {
        osso_skeleton->play("idle", true);
        c_stack->setNumFull();
        announceBatch();
        lessons::next(Lesson::duck, {13});
    }

    Handle<StackItemControl> c_stack;
    Handle<Animator> osso_skeleton;
};

const Registered<Shop4ZhuguoControl> registered{"Shop4ZhuguoControl"};

} // namespace
} // namespace game
