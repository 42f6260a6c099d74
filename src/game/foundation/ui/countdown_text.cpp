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

float secondsToNextTick(TimeSpan left) {
    // The text shows the whole seconds left, so it changes as soon as the time left falls below one of them: at once
    // when it is exactly that.
    const std::int64_t intoTheSecond = left.ticks % TimeSpan::ticksPerSecond;
    return intoTheSecond >= 0 ? static_cast<float>(intoTheSecond) / TimeSpan::ticksPerSecond : 1;
}

CountdownTick countdownTick(TimeSpan left) {
    return {hoursMinutesSeconds(left), left < TimeSpan{} ? std::nullopt : std::optional{secondsToNextTick(left)}};
}

std::string hoursAndMinutesInWords(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    return fmt::format("{:02}小时{:02}分钟", left.ticks / TimeSpan::ticksPerHour, left.minutes());
}

std::string timeLeftLine(TimeSpan left) {
    return "剩余时间：" + hoursMinutesSeconds(left);
}

} // namespace game
