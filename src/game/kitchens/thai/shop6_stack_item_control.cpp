#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/upgrades.h"
#include "game/level/sources/stack.h"

namespace game {
namespace {

/// The fried-rice stack of the Thai restaurant, which holds one batch of the griddle.
class Shop6StackItemControl : public Stack {
public:
    void describe(Schema& schema) override;

private:
    int refillCount() const override;
    bool pressInLesson() override;
    void onGiven() override;
    void onPutBack() override;

    const ShopUpgradeData* myData_machine = nullptr;
};

const Registered<Shop6StackItemControl> thaiStack{"Shop6StackItemControl"};

} // namespace

void Shop6StackItemControl::describe(Schema& schema) {
    Stack::describe(schema);
    schema.field("myData_machine", myData_machine);
}

int Shop6StackItemControl::refillCount() const {
    return upgrades::useNum(*myData_machine);
}

bool Shop6StackItemControl::pressInLesson() {
    lessons::raise(Cue::pickedUp, object());
    return lessons::running();
}

void Shop6StackItemControl::onGiven() {
    lessons::raise(Cue::dropped, object());
}

void Shop6StackItemControl::onPutBack() {
    Stack::onPutBack();
    lessons::raise(Cue::missed, object());
}

} // namespace game
