#pragma once

#include <cstddef>
#include <span>

namespace game {

/// A draw rolls a number below this one, so the wheel's weights are thousandths.
inline constexpr int wheelRolls = 1000;

/// The slot that a roll lands on. Rolls that the weights leave over go to slot 0.
std::size_t slotOfRoll(std::span<const int> weights, int roll);

/// How many of all rolls land on the slot: its true chance, even where the weights do not add up.
int chanceOfSlot(std::span<const int> weights, std::size_t slot);

} // namespace game
