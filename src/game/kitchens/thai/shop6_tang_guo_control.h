#pragma once

#include "game/kitchens/common/cook_station.h"

namespace game {

enum class SoupInput { base, shrimp };

/// The soup pot ("tang guo"), which starts to boil once it has both its inputs.
class Shop6TangGuoControl : public CookStation {
public:
    void setStep(SoupInput input);
    /// The shrimp ("xia") is in.
    bool getStepXiaState() const { return step_xia; }

private:
    bool step_tang = false;
    bool step_xia = false;
};

} // namespace game
