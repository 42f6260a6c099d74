#pragma once

#include "game/offers/market/offer_view.h"

#include <array>

namespace game {

/// The seven-day pack's tile: it sells the pack, then leads to the claim panel and counts down to the next day.
class Market7PackageItem : public OfferView {
public:
    void describe(Schema& schema) override;

private:
    void wake() override;
    void updateUI() override;
    void onBilling();

    const IAPSettings* mIapData = nullptr;
    Handle<Image> mBtnBuy;
    /// To buy or claim, and to wait.
    std::array<Sprite, 2> mBtnSpr{};
    Handle<Label> mBtnTitleTxt;
    Handle<Label> mBtnTimeTxt;
    Handle<Object> mTimeImg;
    Handle<Label> mTitle;
    Handle<Label> mSubTitle;
};

} // namespace game
