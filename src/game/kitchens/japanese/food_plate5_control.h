#pragma once

#include "game/level/food/plate_kinds.h"

namespace game {

/// The sushi plate and the tempura bowl: one main piece of several, and side dishes as the last steps.
class FoodPlate5Control : public PlateKind {
public:
    bool canTake(int state) const override;

private:
    int sideDishCount() const;
    void takeStep(int state) override;
    void destroyFood() override;
};

} // namespace game
