/*
 * Builds goals from table rows by reading the columns from left to right. The need is followed by
 * the name and infor pairs, then experience, gold and gems, so the order of the reads is the
 * table's layout.
 */
#include "game/foundation/tasks/task_data.h"

#include "game/foundation/data/text_table.h"

#include <fmt/format.h>

namespace game {

GoalData::GoalData(std::string goalKey, const TableRow& row, std::size_t needColumn) : key(std::move(goalKey)) {
    std::size_t column = needColumn;
    needValue = row.integer(column++);
    for (std::string& text : name)
        text = row.text(column++);
    for (std::string& text : infor)
        text = row.text(column++);
    awards_exp = row.integer(column++);
    awards_gold = row.integer(column++);
    awards_gems = row.integer(column);
}

// A row that begins with 2 and 15 gets the key "2_15", its need from column 2 and its gems from
// column 9.
TaskShopData::TaskShopData(const TableRow& row)
    : GoalData(fmt::format("{}_{}", row.integer(0), row.integer(1)), row, 2), chapter(row.integer(0)),
      id(row.integer(1)) {}

TaskAchievementData::TaskAchievementData(const TableRow& row) : GoalData(row.text(0), row, 1) {}

} // namespace game
