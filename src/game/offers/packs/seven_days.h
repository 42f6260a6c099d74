#pragma once

#include "game/foundation/player/game_bean.h"

/// The seven-day pack's state, as its tile and its claim panel read it.
namespace game::seven_days {

inline constexpr int gemsPerDay = 50;

enum class Day { locked, unlocked, claimed };

/// `day` is counted from 0.
inline Day stateOf(int day) {
    if (day >= GameBean::gemsDay)
        return Day::locked;
    return GameBean::gemsDays.at(static_cast<std::size_t>(day)) ? Day::claimed : Day::unlocked;
}

inline int count(Day state) {
    int days = 0;
    for (int day = 0; day < GameBean::packDayCount; ++day)
        days += stateOf(day) == state ? 1 : 0;
    return days;
}

/// Every day unlocked so far is claimed, and one is still to come.
inline bool waitsForNextDay() {
    return GameBean::isBuy7Day && GameBean::gemsDay < GameBean::packDayCount && count(Day::unlocked) == 0;
}

} // namespace game::seven_days
