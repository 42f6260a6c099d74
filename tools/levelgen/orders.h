#pragma once

#include <vector>

#include "levelgen/dice.h"
#include "levelgen/menu.h"
#include "levelgen/plan.h"

namespace levelgen {

/// A part that a level brings, and its dish.
struct Novelty {
    const Dish* dish;
    const Part* part;
};

/// What comes on the menu at a level; a new dish is stood for by its last step, which makes the better picture.
std::vector<Novelty> noveltiesAt(const Menu& menu, int level);

/// Draws what the customers of one level order.
class OrderPicker {
public:
    OrderPicker(const Menu& menu, const LevelPlan& plan, Dice& dice);

    /// The first serving of the order is the one that matters most, should the order have to be cut.
    Order orderOf(int customer);

private:
    bool isInParty(int customer) const;
    Order partyOrder() const;
    std::size_t drawFoodCount();
    const Dish& drawDish(const Order& soFar);
    Serving drawServing(const Dish& dish, const Part* wanted = nullptr);

    const LevelPlan& plan_;
    Dice& dice_;
    std::vector<const Dish*> dishes_;
    std::vector<Novelty> novelties_;
};

} // namespace levelgen
