#pragma once

#include <array>
#include <map>
#include <vector>

#include "levelgen/menu.h"
#include "levelgen/plan.h"

namespace levelgen {

/// The upgrades that a player is expected to own when reaching a level.
class Upgrades {
public:
    Upgrades(const Menu& menu, const LevelPlan& plan);

    int levelOf(const Item& item) const { return levels_.at(&item); }
    int priceOf(const Order& order) const;

private:
    std::map<const Item*, int> levels_;
};

/// A model of a careful but plain player: one hand, customers in the order they came, nothing cooked before it is
/// asked for. Copy it to try an order out.
class Cook {
public:
    /// How one customer fared. Times are seconds from the start of the level.
    struct Visit {
        float served = 0;
        float leastPatience = 0;
        float tipShare = 0; ///< Of the level's tip, by the mood the customer leaves in.
    };

    explicit Cook(const Upgrades& upgrades) : upgrades_(&upgrades) {}

    /// When the next customer finds a seat, and when everyone so far has been served.
    float seatFreeAt() const;
    float idleAt() const { return handFreeAt_; }

    /// Serves a customer who starts to walk in at `arrival`.
    Visit serve(const Order& order, float arrival);

private:
    /// The place that a part is made on, and when it is ready there.
    struct Slot {
        float* place = nullptr;
        float ready = 0;
    };

    /// When each of a station's places is free.
    std::vector<float>& placesOf(const Part& part, const Item& station);
    /// Of all the stations that make a part, the place where it would be ready first.
    Slot earliestSlot(const Part& part, float orderedAt);
    float readyAt(const Serving& serving, float orderedAt);
    void handOver(const Serving& serving, float readyAt);

    static constexpr std::size_t seats = 4;

    const Upgrades* upgrades_;
    float handFreeAt_ = 0;
    std::array<float, seats> seatsFreeAt_{};
    std::map<const Item*, std::vector<float>> places_;
};

} // namespace levelgen
