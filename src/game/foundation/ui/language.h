#pragma once

#include <string>
#include <string_view>

namespace game {

/// The one of two texts that is in the player's language.
std::string localized(std::string_view chinese, std::string_view english);

/// The pattern with the number in place of its placeholder, which is "~" or "x".
std::string fillIn(std::string_view pattern, std::string_view placeholder, int number);

} // namespace game
