#include "game/foundation/ui/countdown_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {

using engine::TimeSpan;

std::string hoursMinutesSeconds(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    return fmt::format("{:02}:{:02}:{:02}", left.ticks / TimeSpan::ticksPerHour, left.minutes(), left.seconds());
}

std::string hoursMinutes(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    return fmt::format("{:02}:{:02}", left.ticks / TimeSpan::ticksPerHour, left.minutes());
}

std::string minutesSeconds(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    return fmt::format("{:02}:{:02}", left.ticks / TimeSpan::ticksPerMinute, left.seconds());
}

} // namespace game
