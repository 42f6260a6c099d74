/*
 * Finds a roll's slot by a running sum, and a slot's chance by trying every roll through that same
 * function, so the two cannot disagree.
 */
#include "game/offers/wheel/wheel_draw.h"

namespace game {

std::size_t slotOfRoll(std::span<const int> weights, int roll) {
    int sum = 0;
    for (std::size_t slot = 0; slot < weights.size(); ++slot) {
        sum += weights[slot];
        // With weights 100 and 200, roll 99 gives slot 0 and roll 100 gives slot 1.
        if (sum > roll)
            return slot;
    }
    return 0;
}

int chanceOfSlot(std::span<const int> weights, std::size_t slot) {
    int rolls = 0;
    for (int roll = 0; roll < wheelRolls; ++roll) {
        if (slotOfRoll(weights, roll) == slot)
            ++rolls;
    }
    return rolls;
}

} // namespace game
