#pragma once

#include <map>
#include <string_view>

namespace game {

/// One gem jar of the piggy bank.
struct Piggy_bank {
    int id = 0;      ///< From 1, in the order the jars are filled.
    int ceiling = 0; ///< The most gems it holds.
    int price = 0;   ///< 0 for a free jar.
    int ispay = 0;
};

/// The jars of a JSON array, by id. Throws a TableError that names `file`.
std::map<int, Piggy_bank> parseJars(std::string_view file, std::string_view json);

} // namespace game
