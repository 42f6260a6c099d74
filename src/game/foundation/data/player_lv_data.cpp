#include "game/foundation/data/player_lv_data.h"

#include "game/foundation/data/text_table.h"

#include <fmt/format.h>

namespace game {

PlayerLvData::PlayerLvData(const TextTable& table) {
    table.requireRows(1);
    for (const TableRow& row : table) {
        // Levels are found by their row, so a row left out would give every level after it the wrong numbers.
        if (row.integer(0) != static_cast<int>(playerlv.size()) + 1)
            row.fail(0, fmt::format("expected level {}, as the levels count up from 1", playerlv.size() + 1));
        playerlv.push_back(row.integer(0));
        exp.push_back(row.integer(1));
        gold.push_back(row.integer(2));
        gem.push_back(row.integer(3));
    }
}

} // namespace game
