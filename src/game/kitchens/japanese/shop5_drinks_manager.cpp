#include "game/kitchens/common/brewed_cup.h"
#include "game/kitchens/common/brewing_machine.h"
#include "game/level/food/upgrades.h"

namespace game {
namespace {

/// The sake warmers, each of which works until its cup begins to pour.
class Shop5DrinksManager : public BrewingMachine {
private:
    void onCupPlaced(int index) override { pot(index).play("work", true); }

    void startMachine(int index) override {
        BrewingMachine::startMachine(index);
        pot(index).play("idle", true);
    }
};

/// A serving of sake, whose own animation shows it waiting, being poured ("daojiu") and full ("daoman").
class Shop5DrinksControl : public BrewedCup {
public:
    void describe(Schema& schema) override {
        BrewedCup::describe(schema);
        schema.field("osso_Animation", osso_Animation);
    }

private:
    void showLook(Look look) override {
        osso_Animation->setSkin(upgrades::lookName("lv", *myData));
        osso_Animation->play(look == Look::filling ? "idle" : "daoman", true);
    }

    void startPouring() override {
        BrewedCup::startPouring();
        osso_Animation->play("daojiu", true);
    }

    Handle<Animator> osso_Animation;
};

const Registered<Shop5DrinksManager> warmers{"Shop5DrinksManager"};
const Registered<Shop5DrinksControl> cup{"Shop5DrinksControl"};

} // namespace
} // namespace game
