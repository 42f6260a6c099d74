/*
 * Checks where findTooDeep() reports the first bracket beyond the allowed depth, or that it
 * reports none.
 */
#include "engine/core/json_depth.h"

#include <gmock/gmock.h>

#include <string>

namespace engine {
namespace {

std::string nested(int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings) {
    const struct {
        std::string json;
        // An offset into the text. In the last case the object is level one and its brackets start
        // at 6, so the one numbered mostJsonDepth, at 6 + mostJsonDepth - 1, is the first too
        // deep.
        std::optional<std::size_t> tooDeepAt;
    } cases[] = {
        {nested(mostJsonDepth), std::nullopt},
        {nested(mostJsonDepth + 1), mostJsonDepth},
        {R"({"a":[1,{"b":2}],"c":[]})" + nested(mostJsonDepth - 1), std::nullopt},
        {nested(mostJsonDepth, R"("[[{{")"), std::nullopt},
        {nested(mostJsonDepth, R"("\"[", "\\")"), std::nullopt},
        {nested(mostJsonDepth, R"("\\"[)"), mostJsonDepth + 4},
        {R"({"x": )" + nested(200'000) + "}", 6 + mostJsonDepth - 1},
    };
    for (const auto& [json, tooDeepAt] : cases)
        EXPECT_EQ(findTooDeep(json), tooDeepAt) << json.substr(0, 80);
}

} // namespace
} // namespace engine
