#include "game/kitchens/common/brewed_cup.h"
#include "game/kitchens/common/brewing_machine.h"

namespace game {
namespace {

/// The tea kettles, which brew ("zhucha") and then tip over to pour ("daocha").
class Shop4DrinksManager : public BrewingMachine {
private:
    void onCupPlaced(int index) override { pot(index).play("zhucha", true); }

    void startMachine(int index) override {
        BrewingMachine::startMachine(index);
        pot(index).play("daocha_start", false);
        pot(index).queue("daocha", true);
    }

    void stopMachine(int index) override {
        BrewingMachine::stopMachine(index);
        pot(index).play("daocha_end", false);
        pot(index).queue("idle", true);
    }
};

/// A cup of tea.
class Shop4DrinksControl : public BrewedCup {};

const Registered<Shop4DrinksManager> kettles{"Shop4DrinksManager"};
const Registered<Shop4DrinksControl> cup{"Shop4DrinksControl"};

} // namespace
} // namespace game
