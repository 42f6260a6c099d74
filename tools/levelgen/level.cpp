#include "levelgen/level.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levelgen/cook.h"
#include "levelgen/dice.h"
#include "levelgen/orders.h"

namespace levelgen {

namespace {

constexpr int shortestLevel = 60;
constexpr int longestLevel = 180;
/// The clock leaves this long after the modelled cook has finished.
constexpr float spareSeconds = 15;
constexpr float earlyDelay = 2;
constexpr float delayStep = 0.5F;
constexpr int roundTo = 5;

/// The gaps between customers against the average one: a steady start, a rush, a lull.
constexpr std::array rhythm{1.1F, 1.0F, 0.9F, 0.5F, 0.5F, 1.8F, 1.2F, 0.9F, 0.4F, 1.7F};

int roundDown(float value) {
    return static_cast<int>(value) / roundTo * roundTo;
}

/// The customers that decorations can add at this level, who must fit before closing time too.
int possibleExtraGuests(const Menu& menu, int level) {
    int count = 0;
    for (const Item& item : menu.items())
        if (item.unlockLevel <= level)
            count += item.bonusAt(game::DecorateBonus::guestCount, item.maxLevel);
    return count;
}

game::GuestData::GuestWantFood asWritten(const Order& order) {
    game::GuestData::GuestWantFood written;
    for (const Serving& serving : order) {
        written.type.push_back(static_cast<game::FoodType>(serving.dish->food));
        written.Seasoning.push_back(serving.stepList());
    }
    return written;
}

/// Lets customers in one by one, while the modelled cook serves them.
class Rehearsal {
public:
    Rehearsal(const Menu& menu, const LevelPlan& plan)
        : menu_(menu), plan_(plan), dice_{plan.seed, menu.chapter(), plan.level}, picker_(menu, plan, dice_),
          upgrades_(menu, plan), cook_(upgrades_) {}

    Level run() {
        while (std::ssize(guests_) < std::lround(plan_.customers) && admitGuest()) {
        }
        const std::vector<Novelty> novelties = noveltiesAt(menu_, plan_.level);
        const bool showsNewFood = plan_.level > 0 && !novelties.empty();
        return {.chapter = menu_.chapter(),
                .index = plan_.level,
                .openTime = std::max(closingTime(cook_), shortestLevel),
                .targetGolds = roundDown(takings_ * plan_.share),
                .tip = static_cast<int>(std::lround(plan_.tip)),
                .newFood = showsNewFood ? menu_.positionOf(*novelties.front().part->item) : -1,
                .exp = static_cast<int>(std::lround(plan_.exp)),
                .rule = plan_.rule,
                .guests = guests_};
    }

private:
    /// False when the level has no time for another customer.
    bool admitGuest() {
        const int customer = static_cast<int>(guests_.size());
        const Order order = manageable(picker_.orderOf(customer));
        const bool isEarly = customer == 0 || customer < std::ssize(plan_.firstOrders);
        const float delay = isEarly ? earlyDelay : bearableDelay(order, plannedDelay(customer));

        Cook after = cook_;
        const Cook::Visit visit = after.serve(order, lastArrival_ + delay);
        if (closingTime(after) > longestLevel)
            return false;
        cook_ = after;
        lastArrival_ += delay;
        takings_ += static_cast<float>(upgrades_.priceOf(order)) + visit.tipShare * plan_.tip;
        guests_.push_back({delay, asWritten(order)});
        return true;
    }

    bool copesWith(Cook cook, const Order& order, float arrival) const {
        return cook.serve(order, arrival).leastPatience >= plan_.reserve;
    }

    /// Cuts an order that would be too much even for an idle kitchen.
    Order manageable(Order order) const {
        while (order.size() > 1 && !copesWith(Cook(upgrades_), order, longestLevel))
            order.pop_back();
        return order;
    }

    float plannedDelay(int customer) {
        const float delay = plan_.gap * rhythm[customer % rhythm.size()] * dice_.between(0.85F, 1.15F);
        return std::round(delay / delayStep) * delayStep;
    }

    /// Holds a customer back until there is a seat and the cook can cope, or has nothing else to do.
    float bearableDelay(const Order& order, float delay) const {
        const auto isTooSoon = [&](float arrival) {
            return arrival < cook_.seatFreeAt() || (arrival < cook_.idleAt() && !copesWith(cook_, order, arrival));
        };
        while (isTooSoon(lastArrival_ + delay))
            delay += delayStep;
        return delay;
    }

    int closingTime(const Cook& cook) const {
        const float forExtraGuests = static_cast<float>(possibleExtraGuests(menu_, plan_.level)) * plan_.gap;
        return roundDown(cook.idleAt() + forExtraGuests + spareSeconds) + roundTo;
    }

    const Menu& menu_;
    const LevelPlan& plan_;
    Dice dice_;
    OrderPicker picker_;
    Upgrades upgrades_;
    Cook cook_;
    std::vector<Guest> guests_;
    float lastArrival_ = 0;
    float takings_ = 0;
};

} // namespace

Level makeLevel(const Menu& menu, const LevelPlan& plan) {
    return Rehearsal(menu, plan).run();
}

} // namespace levelgen
