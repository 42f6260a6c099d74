#pragma once

#include <map>
#include <string>

namespace engine {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each ${…} by a parameter, the result of arithmetic on parameters, or that of a comparison with == or !=.
/// Throws std::invalid_argument.
std::string substitute(std::string text, const Parameters& parameters);

} // namespace engine
