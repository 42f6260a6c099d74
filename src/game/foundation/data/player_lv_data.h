#pragma once

#include <vector>

namespace game {

class TextTable;

/// The player levels: each array has one entry for each level.
struct PlayerLvData {
    PlayerLvData() = default;
    explicit PlayerLvData(const TextTable& table);

    /// The entries of the level the player is at.
    int getNextLvExp() const;
    int getGold() const;
    int getGem() const;

    std::vector<int> playerlv;
    std::vector<int> exp;  ///< Needed to leave the level.
    std::vector<int> gold; ///< Paid on reaching the level, like `gem`.
    std::vector<int> gem;
};

} // namespace game
