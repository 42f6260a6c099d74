#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How deeply a JSON text of the game may nest arrays and objects. The save is a flat object, the documents inside it
/// and the data folder's tables are a few levels deep. Writing, copying and comparing a document recurse through it, so
/// a text that nests further is refused before it is parsed, and no document past this depth is ever held.
constexpr int mostJsonDepth = 32;

/// The byte at which a JSON text opens its array or object past `mostJsonDepth`, or nothing when it stays within it.
/// Only the brackets outside strings count, as the parser sees them; the text need not be valid JSON.
std::optional<std::size_t> findTooDeep(std::string_view json);

/// What is wrong with such a text, for a message.
std::string tooDeepProblem();

} // namespace engine
