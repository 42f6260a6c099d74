#pragma once

#include <string_view>

namespace game {

// Each of the weekly sale's five offers can be bought once in a sale window. Other offers' keys are ignored.

bool isSaleSlotBought(std::string_view iapKey);
/// Saves the sale's values.
void markSaleSlotBought(std::string_view iapKey);

} // namespace game
