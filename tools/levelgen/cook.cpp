/*
 * Simulates one hand serving customers, with the upgrades the player is expected to own, to tell
 * when a level's orders are done and what they earn. serve() moves three kinds of clock forward:
 * the hand's, the seats' and those of each station's places. readyAt() only asks when food could
 * be ready, while handOver() books it. Customers must be served in order of arrival. A copied Cook
 * has its own clocks but shares the Upgrades, which must outlive it.
 */
#include "levelgen/cook.h"

#include <algorithm>

namespace levelgen {

namespace {

constexpr float tapSeconds = 0.3F;
constexpr float dragSeconds = 0.6F;
constexpr float walkSeconds = 4;
constexpr float fullPatience = 15;
constexpr float patiencePerFood = 3;
constexpr float happyAbove = 0.75F * fullPatience;
constexpr float angryBelow = 0.3F * fullPatience;

/// A new item is upgraded at most once in this many levels.
constexpr int levelsPerUpgrade = 3;

// Above 11.25 seconds the tip is whole, above 4.5 it is half, and from 4.5 down there is none.
float tipShare(float patience) {
    if (patience > happyAbove)
        return 1;
    return patience > angryBelow ? 0.5F : 0;
}

float handSeconds(const Serving& serving) {
    float seconds = 0;
    for (const Part* part : serving.parts)
        seconds += static_cast<float>(part->taps) * tapSeconds + static_cast<float>(part->drags) * dragSeconds;
    return seconds;
}

} // namespace

Upgrades::Upgrades(const Menu& menu, const LevelPlan& plan) {
    for (const Item& item : menu.items()) {
        // Items early in the list go first, so that a fractional average means some of them are a level ahead.
        const float lead = 1 - static_cast<float>(menu.positionOf(item) + 1) / static_cast<float>(menu.items().size());
        // Negative or 0 for an item still locked, which the clamp turns into level 0. With four
        // items at positions 0 to 3 the leads are 0.75, 0.5, 0.25 and 0, so an average of 1.5
        // allows the first two level 2 and the others level 1.
        const int sinceUnlocked = (plan.level - item.unlockLevel) / levelsPerUpgrade;
        levels_[&item] = std::clamp(std::min(static_cast<int>(plan.upgrades + lead), sinceUnlocked), 0, item.maxLevel);
    }
}

int Upgrades::priceOf(const Order& order) const {
    int price = 0;
    for (const Serving& serving : order)
        for (const Part* part : serving.parts)
            price += part->item->priceAt(levelOf(*part->item));
    return price;
}

float Cook::seatFreeAt() const {
    return std::ranges::min(seatsFreeAt_);
}

Cook::Visit Cook::serve(const Order& order, float arrival) {
    const float seated = arrival + walkSeconds;
    Visit visit{.served = seated, .leastPatience = fullPatience};
    float patience = fullPatience;
    // Picks the serving that is ready soonest and asks anew each round, since every handover
    // changes when places are free.
    for (Order waiting = order; !waiting.empty();) {
        const auto next = std::ranges::min_element(waiting, {}, [&](const Serving& s) { return readyAt(s, seated); });
        handOver(*next, readyAt(*next, seated));
        waiting.erase(next);

        // Counts from the previous serving, or from sitting down for the first. Seated at 14 and
        // served at 20, a customer drops from 15 to 9 and would tip half, then recovers to 12. The
        // last serving decides the tip.
        patience -= handFreeAt_ - visit.served;
        visit = {handFreeAt_, std::min(visit.leastPatience, patience), tipShare(patience)};
        patience = std::min(patience + patiencePerFood, fullPatience);
    }
    handFreeAt_ += tapSeconds; // The coin bag.
    *std::ranges::min_element(seatsFreeAt_) = visit.served + walkSeconds;
    return visit;
}

std::vector<float>& Cook::placesOf(const Part& part, const Item& station) {
    const int count = part.portions > 0 ? part.portions : station.useNumAt(upgrades_->levelOf(station));
    // The number of places is fixed when a station is first used. The vector is not resized
    // afterwards, so the pointers in a Slot stay valid.
    return places_.try_emplace(&station, std::max(count, 1), 0.0F).first->second;
}

Cook::Slot Cook::earliestSlot(const Part& part, float orderedAt) {
    Slot best;
    for (const Item* station : part.stations) {
        std::vector<float>& places = placesOf(part, *station);
        float& placeFree = *std::ranges::min_element(places);
        // A refilling part starts as soon as its place is free, even before the order. Free at 5,
        // ordered at 14 and taking 6 seconds, it is ready at 11, any other part at 20.
        const float start = part.refills ? placeFree : std::max(placeFree, orderedAt);
        const float ready = start + station->makeTimeAt(upgrades_->levelOf(*station));
        if (!best.place || ready < best.ready)
            best = {&placeFree, ready};
    }
    return best;
}

float Cook::readyAt(const Serving& serving, float orderedAt) {
    float ready = orderedAt;
    for (const Part* part : serving.parts)
        if (!part->stations.empty())
            ready = std::max(ready, earliestSlot(*part, orderedAt).ready);
    return ready;
}

void Cook::handOver(const Serving& serving, float readyAt) {
    const float start = std::max(handFreeAt_, readyAt);
    handFreeAt_ = start + handSeconds(serving);
    // Each part is booked before the next is looked up, so two parts from one station can take
    // different places.
    for (const Part* part : serving.parts)
        if (!part->stations.empty())
            *earliestSlot(*part, readyAt).place = start + dragSeconds;
}

} // namespace levelgen
