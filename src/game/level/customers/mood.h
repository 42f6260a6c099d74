#pragma once

namespace game {

/// How a customer feels about the wait. Pictures by mood are listed in this order.
enum class Mood { happy, middling, angry };

inline constexpr int moodCount = 3;

} // namespace game
