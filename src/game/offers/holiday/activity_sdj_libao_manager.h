#pragma once

#include "game/lobby/holiday/holiday_packs.h"
#include "game/offers/market/offer_view.h"

#include <array>

namespace game {

/// The holiday pack, in three tiers: the spending total picks the first, and taking one leads to the next.
class ActivitySdjLibaoManager : public OfferView, public HolidayPackState {
public:
    static inline Handle<ActivitySdjLibaoManager> instance;

    void describe(Schema& schema) override;

    /// Picks and shows the tier on offer, or closes the panel when none is left.
    void init();

private:
    template <class T>
    using PerTier = std::array<T, tierCount>;

    void start() override;
    void updateUI() override;
    void updateTime();
    void onBilling();

    PerTier<const IAPSettings*> iapData{};
    /// The offers whose prices are shown crossed out.
    PerTier<const IAPSettings*> iapOriginal{};
    PerTier<Handle<Object>> eff_box;
    Handle<Animator> osso_libao;
    Handle<Label> t_item;
    Handle<Label> t_time;
    int shownTier = 0;
};

} // namespace game
