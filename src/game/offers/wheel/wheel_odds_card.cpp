/*
 * Fills in one card of the rules panel from a ready text for the amount and a chance counted out
 * of wheelRolls.
 */
#include "game/offers/wheel/wheel_odds_card.h"

#include "game/offers/wheel/wheel_draw.h"

namespace game {
namespace {

const Registered<WheelOddsCard> registered{"WheelOddsCard"};

} // namespace

void WheelOddsCard::describe(Schema& schema) {
    schema.field("i_icon", i_icon);
    schema.field("t_amount", t_amount);
    schema.field("t_chance", t_chance);
}

void WheelOddsCard::show(Sprite icon, const std::string& amount, int chance) {
    i_icon->setSprite(icon);
    t_amount->setText(amount);
    // A chance of 125 reads 12.5% and one of 50 reads 5%, as the g format drops zeros at the end.
    t_chance->setText(fmt::format("{:g}%", 100.0 * chance / wheelRolls));
}

} // namespace game
