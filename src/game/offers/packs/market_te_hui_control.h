#pragma once

#include "game/offers/market/offer_view.h"

#include <array>

namespace game {

/// The super-value pack's panel: gems at a discount, in the tier that suits what the player has taken so far.
class MarketTeHuiControl : public OfferView {
public:
    void describe(Schema& schema) override;

    /// Picks the tier. False when there is no pack to show.
    bool showMarketTeHuiLibao();

private:
    static constexpr std::size_t tierCount = 3;
    template <class T>
    using PerTier = std::array<T, tierCount>;

    void wake() override;
    void updateUI() override;
    void callBackTime(const std::string& time);
    void onBilling();

    PerTier<const IAPSettings*> iapData{};
    PerTier<const IAPSettings*> iapOriginal{};
    /// Each tier's picture, with its balloons or streamers.
    PerTier<Handle<Object>> i_pic;
    Handle<Label> t_getCdTime;
    std::size_t index = 0;
};

} // namespace game
