#pragma once

namespace game {

/// Whether a dated event is running; `over` lasts from its end until the next date check.
enum class EventState { closed, open, over };

} // namespace game
