/*
 * Gives lengths of time and moments as plain 64-bit tick counts, with the arithmetic and
 * comparisons between them. Subtracting two moments yields a TimeSpan, and adding a TimeSpan to a
 * moment yields another moment. A moment's clock fields come from the remainder of its ticks
 * within the day, by way of TimeSpan's parts, while year, month and day need the calendar and are
 * worked out in the source file. Nothing here checks for overflow or range.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    // Takes fractions, unlike its neighbours, and cuts what is finer than a tick: 0.5 gives
    // 5,000,000 ticks.
    static constexpr TimeSpan fromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * ticksPerSecond)};
    }
    static constexpr TimeSpan fromMinutes(std::int64_t minutes) { return {minutes * ticksPerMinute}; }
    static constexpr TimeSpan fromHours(std::int64_t hours) { return {hours * ticksPerHour}; }
    static constexpr TimeSpan fromDays(std::int64_t days) { return {days * ticksPerDay}; }

    // The parts of a clock reading, each cut towards zero.
    constexpr int days() const { return static_cast<int>(ticks / ticksPerDay); }
    // The remainder comes first, so whole days are left out: 25 hours reads as 1 day and 1 hour. A
    // negative span has negative parts: -90 minutes is -1 hour and -30 minutes.
    constexpr int hours() const { return static_cast<int>(ticks % ticksPerDay / ticksPerHour); }
    constexpr int minutes() const { return static_cast<int>(ticks % ticksPerHour / ticksPerMinute); }
    constexpr int seconds() const { return static_cast<int>(ticks % ticksPerMinute / ticksPerSecond); }

    // The whole span in one unit with its fraction, not a part of a clock reading: 90 seconds is
    // 1.5 in totalMinutes() and 30 in seconds().
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }

    // The defaulted comparison brings == with it, so spans compare by their ticks alone.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

/// A moment of local wall time, in ticks from the start of year 1.
struct DateTime {
    /// The last tick of the year 9999.
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

    // Carries no zone: equal ticks mean the same reading on the clock, whatever the zone.
    std::int64_t ticks = 0;

    // Expects fields that form a real date; parse() checks them before it calls this.
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The device clock.
    static DateTime now();
    /// Reads "2019-06-05T12:00:00".
    static std::optional<DateTime> parse(std::string_view text);
    // Gives local time: 0 becomes 02:00 on 1 January 1970 where the zone was two hours ahead of
    // UTC.
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);

    // Anything finer than a millisecond is lost.
    std::int64_t toUnixMilliseconds() const;
    /// "2019-06-05 12:00:00".
    std::string toString() const;

    // Each of these three works out the whole calendar date anew.
    int year() const;
    int month() const;
    int day() const;
    /// 0 is Sunday.
    constexpr int dayOfWeek() const { return static_cast<int>((ticks / TimeSpan::ticksPerDay + 1) % 7); }
    // What is left after whole days, so below 24 hours for a moment from year 1 on.
    constexpr TimeSpan timeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    /// The midnight that began this day.
    constexpr DateTime date() const { return {ticks - timeOfDay().ticks}; }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr DateTime operator+(DateTime at, TimeSpan span) { return {at.ticks + span.ticks}; }
    friend constexpr DateTime operator-(DateTime at, TimeSpan span) { return {at.ticks - span.ticks}; }
    // The difference between two clock readings. Across a change to or from summer time it is an
    // hour off the time that really passed.
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
};

} // namespace engine
