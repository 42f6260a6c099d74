#pragma once

#include <string_view>

namespace game {

// Each of the weekly sale's five offers can be bought once in a sale window. Other offers' keys are ignored.

/// Marks the slot of the sale that sells this offer as bought, and saves the sale's values.
void markSaleSlotBought(std::string_view iapKey);

} // namespace game
