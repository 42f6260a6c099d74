#include "engine/core/json_depth.h"

#include <fmt/format.h>

namespace engine {

// A loop, not a parser: the point is to bound the depth without recursing or building anything.
std::optional<std::size_t> findTooDeep(std::string_view json) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (escaped) {
            escaped = false;
        } else if (inString) {
            escaped = c == '\\';
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > mostJsonDepth)
                return at;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

std::string tooDeepProblem() {
    return fmt::format("arrays and objects nest deeper than {} levels", mostJsonDepth);
}

} // namespace engine
