#pragma once

#include "engine/services/date_time.h"

#include <optional>
#include <string>

namespace game {

// The texts of countdowns. A time that has run out reads as zero.

/// "05:04:03". Whole days are counted into the hours.
std::string hoursMinutesSeconds(engine::TimeSpan left);
/// "05:04", likewise.
std::string hoursMinutes(engine::TimeSpan left);
/// "04:03". Whole hours are counted into the minutes.
std::string minutesSeconds(engine::TimeSpan left);

/// Seconds until the text of a countdown with this much left changes. A countdown that waits as long between its texts
/// ticks with the clock, as does any other view of the same time: they never differ by a second.
float secondsToNextTick(engine::TimeSpan left);

/// One step of a countdown that ends when its time has run out: the text to show, and how long until it changes, which
/// is nothing once the time has run out.
struct CountdownTick {
    std::string text;
    std::optional<float> wait;
};
CountdownTick countdownTick(engine::TimeSpan left);

// The holidays' own texts, which read the same in both languages.

/// "05小时04分钟".
std::string hoursAndMinutesInWords(engine::TimeSpan left);
/// "剩余时间：05:04:03".
std::string timeLeftLine(engine::TimeSpan left);

} // namespace game
