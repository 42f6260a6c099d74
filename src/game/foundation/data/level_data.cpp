/*
 * Splits a level table into parallel arrays, one for each column, so that one index picks the same
 * level in each of them.
 */
#include "game/foundation/data/level_data.h"

#include <array>

#include "game/foundation/data/text_table.h"

namespace game {

LevelData::LevelData(const TextTable& table) {
    table.requireRows(1);
    // The position here is the column number in the file: guestMaxNum stands third and takes
    // column 2.
    const std::array columns{&chapterIndex, &levelIndex, &guestMaxNum, &openTime,   &targetGolds,
                             &tip,          &newFood,    &getExp,      &awardsGems, &targetType};
    for (const TableRow& row : table)
        for (std::size_t column = 0; column < columns.size(); ++column)
            columns[column]->push_back(row.integer(column));
}

} // namespace game
