#pragma once

#include <string>
#include <string_view>

namespace driver {

class HeadlessGame;

/// Carries out one line and answers it with one line of JSON. A mistake in the line is among the answer's errors.
std::string answer(HeadlessGame& game, std::string_view line);

} // namespace driver
