#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace game {

class TableRow;

/// What a restaurant task or an achievement asks for and pays.
struct GoalData {
    /// The key of its progress in the task store.
    std::string key;
    int needValue = 0;
    std::array<std::string, 2> name;  ///< Chinese, English.
    std::array<std::string, 2> infor; ///< Chinese, English.
    int awards_exp = 0;
    int awards_gold = 0;
    int awards_gems = 0;

protected:
    /// Reads the columns that both tables have, of which the need is the first.
    GoalData(std::string goalKey, const TableRow& row, std::size_t needColumn);
};

/// One restaurant task.
struct TaskShopData : GoalData {
    explicit TaskShopData(const TableRow& row);

    int chapter = 0;
    int id = 0;
};

/// One achievement.
struct TaskAchievementData : GoalData {
    explicit TaskAchievementData(const TableRow& row);
};

} // namespace game
