#pragma once

#include <string>
#include <string_view>

#include "game/foundation/data/text_table.h"

namespace game {

/// Where a file of assets/data, or one that the level generator wrote, is found in the game's data folder.
std::string dataPath(std::string_view fileName);

/// The whole of such a file; a TableError when it is missing.
std::string loadDataText(std::string_view fileName);

/// Reads a table by its name without extension, as "boosters" or "Shop_1/tasks".
TextTable loadTable(std::string_view name, TextTable::Header header = TextTable::Header::skipped);

/// The name of one of a restaurant's own tables: "Shop_1/tasks" for chapter 0 and "tasks".
std::string shopTableName(int chapter, std::string_view table);

/// A guest file by its name without extension, as "Shop_1/guest_0_3"; one without a single customer is an error.
TextTable loadGuestTable(std::string_view name);

} // namespace game
