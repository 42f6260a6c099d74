/*
 * Decides what each customer of a level orders. An order comes from the first source that applies:
 * the lesson's fixed orders, the party, or a random draw that starts with something new on every
 * second customer. The random draws share one `Dice`, so the result for a customer depends on the
 * calls made before it, and customers should be asked for in the same order to get the same level
 * again. Servings point into the menu, which must outlive them.
 */
#include "levelgen/orders.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace levelgen {

namespace {

constexpr int maxFoods = 3;
/// Every other customer asks for what the level introduces.
constexpr int noveltyEvery = 2;
/// Once orders are this large, a level has a party: two friends who each want two of the day's dish. That is what
/// makes the tasks for quick sales possible.
constexpr float partyFromFoods = 1.5F;
// Customers count from 0, so the party is numbers 7 and 8.
constexpr int partyStart = 7;
/// A dish already in an order is this many times less likely to be drawn again.
constexpr int repeatPenalty = 3;

std::vector<const Part*> openChoices(const Dish& dish, int level) {
    std::vector<const Part*> choices;
    for (const Part& part : dish.parts)
        if (part.role == Part::Role::choice && part.fromLevel <= level)
            choices.push_back(&part);
    return choices;
}

bool isInEveryServing(const Part& part) {
    return part.role == Part::Role::plate || part.role == Part::Role::always;
}

// `choice` is compared by address, so one choice at most gets in; null gives a serving without
// any. Extras are left to the caller.
Serving plainServing(const Dish& dish, const Part* choice) {
    Serving serving{&dish};
    for (const Part& part : dish.parts)
        if (isInEveryServing(part) || &part == choice)
            serving.parts.push_back(&part);
    return serving;
}

} // namespace

// Going through the parts backwards meets a new dish's last step first; its plate and fixed steps
// are then skipped as the dish is already listed. Choices and extras are listed even so, each as a
// novelty of its own.
std::vector<Novelty> noveltiesAt(const Menu& menu, int level) {
    std::vector<Novelty> novelties;
    for (const Dish* dish : menu.dishesAt(level))
        for (const Part& part : dish->parts | std::views::reverse) {
            const bool isDishListed = !novelties.empty() && novelties.back().dish == dish;
            if (part.fromLevel == level && !(isDishListed && isInEveryServing(part)))
                novelties.push_back({dish, &part});
        }
    return novelties;
}

OrderPicker::OrderPicker(const Menu& menu, const LevelPlan& plan, Dice& dice)
    : plan_(plan), dice_(dice), dishes_(menu.dishesAt(plan.level)), novelties_(noveltiesAt(menu, plan.level)) {}

// Lesson and party orders take nothing from the dice.
Order OrderPicker::orderOf(int customer) {
    const int afterLesson = customer - static_cast<int>(plan_.firstOrders.size());
    if (afterLesson < 0)
        return plan_.firstOrders[customer];
    if (isInParty(customer))
        return partyOrder();

    Order order;
    if (!novelties_.empty() && afterLesson % noveltyEvery == 0) {
        // With two novelties, customers 0, 2 and 4 after the lesson get the first, the second and
        // the first again.
        const Novelty& novelty = novelties_[afterLesson / noveltyEvery % novelties_.size()];
        order.push_back(drawServing(*novelty.dish, novelty.part));
    }
    // The count is drawn once, before the loop, and includes a novelty already in the order: a
    // draw of 3 then adds two more.
    for (const std::size_t foods = drawFoodCount(); order.size() < foods;)
        order.push_back(drawServing(drawDish(order)));
    return order;
}

bool OrderPicker::isInParty(int customer) const {
    return plan_.foods >= partyFromFoods && (customer == partyStart || customer == partyStart + 1);
}

// The dish changes with the level: at level 10 with four open dishes it is number 10 % 4 = 2.
Order OrderPicker::partyOrder() const {
    const Dish& dish = *dishes_[plan_.level % dishes_.size()];
    const std::vector<const Part*> choices = openChoices(dish, plan_.level);
    const Serving serving = plainServing(dish, choices.empty() ? nullptr : choices.front());
    return {serving, serving};
}

// The spread is cut so that the lower bound does not fall below 1 for small averages: 1.4 draws
// from 1.0 to 1.8, while 2.5 draws from 1.5 to 3.5 and a rounded 4 becomes 3.
std::size_t OrderPicker::drawFoodCount() {
    const float spread = std::min(plan_.foods - 1, 1.0F);
    return std::clamp<long>(std::lround(dice_.between(plan_.foods - spread, plan_.foods + spread)), 1, maxFoods);
}

// Each dish gets as many lots as its weight, three times that if not yet ordered. With weights 2
// and 1, the first has 6 lots of 9, but 2 of 5 once it is in the order. A weight of 0 counts as 1,
// so there is always a lot to draw.
const Dish& OrderPicker::drawDish(const Order& soFar) {
    std::vector<const Dish*> lots;
    for (const Dish* dish : dishes_) {
        const bool isRepeat = std::ranges::count(soFar, dish, &Serving::dish) > 0;
        lots.insert(lots.end(), std::max(dish->weight, 1) * (isRepeat ? 1 : repeatPenalty), dish);
    }
    return *lots[dice_.below(lots.size())];
}

Serving OrderPicker::drawServing(const Dish& dish, const Part* wanted) {
    const std::vector<const Part*> choices = openChoices(dish, plan_.level);
    // Drawn even when `wanted` is itself a choice and replaces it, so the dice move on alike in
    // both cases.
    const Part* choice = choices.empty() ? nullptr : choices[dice_.below(choices.size())];
    Serving serving = plainServing(dish, wanted && wanted->role == Part::Role::choice ? wanted : choice);
    for (const Part& part : dish.parts)
        if (part.role == Part::Role::extra && part.fromLevel <= plan_.level)
            if (&part == wanted || dice_.chance(plan_.extras))
                serving.parts.push_back(&part);
    return serving;
}

} // namespace levelgen
