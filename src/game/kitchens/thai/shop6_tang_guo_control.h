#pragma once

#include "game/kitchens/thai/shrimp_station.h"

namespace game {

enum class SoupInput { base, shrimp };

/// The soup pot ("tang guo"), which starts to boil once it has both its inputs.
class Shop6TangGuoControl : public ShrimpStation {
public:
    void describe(Schema& schema) override;

    void setStep(SoupInput input);
    /// The soup base is in.
    bool getStepTangState() const { return step_tang; }
    /// The shrimp ("xia") is in.
    bool getStepXiaState() const { return step_xia; }

private:
    void setHovered(bool hovered) override;
    void showState() override;
    void disactiveItem() override;

    // What lies in the pot.
    Handle<Object> i_xia;
    Handle<Object> i_tang;
    Handle<Object> i_tang_cooked;
    Handle<Object> i_tang_burnt;
    /// The flames, bubbles and steam.
    Handle<Animator> osso_tang;

    bool step_tang = false;
    bool step_xia = false;
};

} // namespace game
