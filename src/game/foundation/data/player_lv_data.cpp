#include "game/foundation/data/player_lv_data.h"

#include "game/foundation/data/text_table.h"

namespace game {

PlayerLvData::PlayerLvData(const TextTable& table) {
    table.requireRows(1);
    for (const TableRow& row : table) {
        playerlv.push_back(row.integer(0));
        exp.push_back(row.integer(1));
        gold.push_back(row.integer(2));
        gem.push_back(row.integer(3));
    }
}

} // namespace game
