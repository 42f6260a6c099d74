#pragma once

#include "game/prelude.h"

namespace game {

/// One slot of the wheel as its rules panel lists it: the prize and the chance of winning it.
class WheelOddsCard : public Component {
public:
    void describe(Schema& schema) override;
    /// The chance is in thousandths.
    void show(Sprite icon, const std::string& amount, int chance);

private:
    Handle<Image> i_icon;
    Handle<Label> t_amount;
    Handle<Label> t_chance;
};

} // namespace game
