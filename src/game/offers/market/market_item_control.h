#pragma once

#include "game/offers/market/offer_view.h"

namespace game {

enum class MarketType { free_golds, free_gems, purchase, gold };

void read(const FieldValue& value, MarketType& out);

/// One tile of the market or of a pack: an offer, gold for gems, or gems for a video.
class MarketItemControl : public OfferView {
public:
    void describe(Schema& schema) override;

    /// The buy button.
    void onBilling();

private:
    void wake() override;
    void onShow() override;
    void updateUI() override;
    void setData();
    void buyGold();

    /// A slot of the sale that was bought in this sale window.
    bool isSoldOut() const;

    // The free-gems tile.
    void logicButtonState();
    void showVideosLeft();

    MarketType type = MarketType::purchase;
    const IAPSettings* iapData = nullptr;
    /// The offer whose price is shown crossed out.
    const IAPSettings* iapOriginal = nullptr;
    /// The tile's slot of the weekly sale, from 0; none outside the sale.
    int index = -1;
    Handle<Image> b_buy;
    /// Shown on a sale tile that was bought.
    Handle<Object> i_soldOut;
    Handle<Label> t_videosLeft;
    std::string free_name_cn = "~/5";
};

} // namespace game
