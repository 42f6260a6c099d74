/*
 * Draws one value row from two texts, where an empty one means no value: with {3, 5} at level 1
 * the row reads 5 and hides its next part, and past the end of the list it disappears.
 */
#include "game/lobby/upgrades/upgrade_value_row.h"

namespace game {
namespace {

const Registered<UpgradeValueRow> registered{"UpgradeValueRow"};

} // namespace

void UpgradeValueRow::describe(Schema& schema) {
    schema.field("t_now", t_now);
    schema.field("rect_next", rect_next);
    schema.field("t_next", t_next);
}

void UpgradeValueRow::showTexts(const std::string& now, const std::string& next) {
    object().setActive(!now.empty());
    t_now->setText(now);
    rect_next->setActive(!next.empty());
    t_next->setText(next);
}

} // namespace game
