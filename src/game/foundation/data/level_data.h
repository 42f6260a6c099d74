#pragma once

#include <vector>

namespace game {

class TextTable;

/// The levels of one restaurant, or of the challenge event: each array has one entry for each level.
struct LevelData {
    static constexpr int starsPerLevel = 3;

    LevelData() = default;
    explicit LevelData(const TextTable& table);

    int getLevelMax() const { return static_cast<int>(levelIndex.size()); }
    int getLevelMaxStar() const { return getLevelMax() * starsPerLevel; }

    std::vector<int> chapterIndex;
    std::vector<int> levelIndex;
    std::vector<int> guestMaxNum;
    std::vector<int> openTime; ///< Seconds.
    std::vector<int> targetGolds;
    std::vector<int> tip;
    /// Where the food that the level introduces stands in the restaurant's item list; negative for none.
    std::vector<int> newFood;
    std::vector<int> getExp; ///< Shared out over the level's ordered foods.
    std::vector<int> awardsGems;
    std::vector<int> targetType; ///< The challenge rule; -1 for none.
};

} // namespace game
