#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

struct IAPSettings;

/// Writes an offer into whichever of these labels its tile or panel has, and keeps them in the player's language.
class OfferView : public Component {
public:
    void describe(Schema& schema) override;

protected:
    void onShow() override;
    void onHide() override;
    /// Runs when the view is shown, and on every refresh while it is.
    virtual void updateUI() = 0;
    /// How a view writes its prices.
    enum class Prices { inPlayersLanguage, inChinese };

    /// `former` is the offer whose price is shown crossed out, or null.
    void showOffer(const IAPSettings& offer, const IAPSettings* former, Prices prices = Prices::inPlayersLanguage);

private:
    void showContents(const IAPSettings& offer);

    Handle<Label> t_name;
    Handle<Label> t_value;
    Handle<Label> t_price;
    Handle<Label> t_price_original;
    Handle<Label> t_discount;
    /// The amounts of gold, gems and each booster. The parent of one that the offer lacks is hidden.
    std::vector<Handle<Label>> t_contents;
};

} // namespace game
