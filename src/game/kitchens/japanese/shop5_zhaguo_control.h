#pragma once

#include "game/kitchens/common/cook_station.h"

namespace game {

/// A basket of the tempura fryer ("zhaguo"), which fries one piece.
class Shop5ZhaguoControl : public CookStation {
public:
    Shop5ZhaguoControl();
    void describe(Schema& schema) override;

private:
    void showState() override;

    /// The battered piece while it fries.
    Handle<Object> img_frying;
    Handle<Particles> eff_making;
    Handle<Particles> eff_burnt;
};

} // namespace game
