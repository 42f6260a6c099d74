#pragma once

// What a finished level leaves behind: progress, tasks, achievements, statistics and offers.

namespace game {

/// How a level went.
struct LevelResult {
    bool isWin = false;
    int stars = 0;
    /// Prices and tips together.
    int takings = 0;
    int tips = 0;
    /// How far the takings got towards the first star.
    int failPercent = 0;
    bool isBurned = false;
    bool isLoseAGuest = false;
};

/// Takes one of each chosen booster from the stock.
void useUpBoosters();
/// Counts a level towards the next rating prompt.
void countTowardsRating();
/// Pays the takings into the purse, reports the result to all that follows levels, and saves.
void recordResult(const LevelResult& result);
/// Stores the stars of a won level, opens what they unlock, and saves.
void recordStars(int stars);

} // namespace game
