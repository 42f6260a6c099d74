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

} // namespace game
