/*
 * Turns short table names into paths under the data folder and reads them, with a missing file
 * reported as a TableError that carries its full path.
 */
#include "game/foundation/data/data_files.h"

#include <fmt/format.h>

#include "engine/services/resources.h"

namespace game {

std::string dataPath(std::string_view fileName) {
    return fmt::format("data/{}", fileName);
}

std::string loadDataText(std::string_view fileName) {
    std::optional<std::string> text = engine::Resources::text(dataPath(fileName));
    if (!text)
        throw TableError(dataPath(fileName), 1, 1, "the file is missing");
    return std::move(*text);
}

TextTable loadTable(std::string_view name, TextTable::Header header) {
    const std::string fileName = fmt::format("{}.tsv", name);
    return {dataPath(fileName), loadDataText(fileName), header};
}

std::string shopTableName(int chapter, std::string_view table) {
    // Chapters count from 0 but folders from 1: chapter 2 with "tasks" gives "Shop_3/tasks".
    return fmt::format("Shop_{}/{}", chapter + 1, table);
}

TextTable loadGuestTable(std::string_view name) {
    TextTable guests = loadTable(name);
    guests.requireRows(1);
    return guests;
}

} // namespace game
