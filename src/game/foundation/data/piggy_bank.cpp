/*
 * Parses the jar list and reports each problem as a TableError with its place in the text. The
 * text is checked for depth, then parsed, then read jar by jar into a map.
 */
#include "game/foundation/data/piggy_bank.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_depth.h"
#include "game/foundation/data/text_table.h"

namespace game {

namespace {

[[noreturn]] void failAt(std::string_view file, std::string_view json, std::size_t offset, std::string_view problem) {
    throw TableError::at(file, json, offset, problem);
}

nlohmann::json parseArray(std::string_view file, std::string_view json) {
    if (const auto tooDeep = engine::findTooDeep(json))
        failAt(file, json, *tooDeep, engine::tooDeepProblem());
    try {
        nlohmann::json jars = nlohmann::json::parse(json);
        if (!jars.is_array() || jars.empty())
            failAt(file, json, 0, "expected an array of jars");
        return jars;
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1 and failAt takes an offset from 0, so an error at byte 1
        // becomes offset 0.
        failAt(file, json, error.byte - 1, error.what());
    }
}

} // namespace

std::map<int, Piggy_bank> parseJars(std::string_view file, std::string_view json) {
    std::map<int, Piggy_bank> jars;
    // Starting the search at 1 skips no jar, because an array's bracket must come before its first
    // brace. Later searches step past the brace of the jar before.
    std::size_t offset = 0;
    for (const nlohmann::json& entry : parseArray(file, json)) {
        // The parser keeps no positions, but jars are flat objects: each starts at the next brace.
        offset = json.find('{', offset + 1);
        try {
            // A missing key or a value of the wrong type throws here and is reported at this jar's
            // brace.
            const Piggy_bank jar{entry.at("id"), entry.at("ceiling"), entry.at("price"), entry.at("ispay")};
            if (!jars.emplace(jar.id, jar).second)
                failAt(file, json, offset, "another jar has this id");
        } catch (const nlohmann::json::exception& error) {
            failAt(file, json, offset, error.what());
        }
    }
    return jars;
}

} // namespace game
