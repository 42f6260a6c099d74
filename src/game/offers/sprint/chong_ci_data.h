#pragma once

#include "game/foundation/ui/reward.h"
#include "game/level/context/sprint_progress.h"

#include <array>
#include <string>

namespace game {

class TableRow;

/// One day's goal in the sprint event.
struct ChongCiData {
    static constexpr int boxCount = 3;

    static ChongCiData fromRow(const TableRow& row);

    SprintGoal type = SprintGoal::payingGuests;
    /// The progress that opens each box; the last fills the bar.
    std::array<int, boxCount> targetNum{};
    /// What each box holds: gold, gems and boosters.
    std::array<RewardList, boxCount> awardeValue;
    std::string infor_cn;
    std::string infor_en;
};

} // namespace game
