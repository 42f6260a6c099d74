/*
 * Converts between wall time in ticks, calendar fields, text and Unix milliseconds. Calendar work
 * goes through std::chrono's day count, shifted by the days between year 1 and 1970. A DateTime
 * holds local time, so the two Unix conversions add or take off the zone's offset, while the
 * others leave the zone alone.
 */
#include "engine/services/date_time.h"

#include "engine/core/text.h"
#include "engine/runtime.h"
#include "engine/services/time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace engine {

namespace {

namespace chrono = std::chrono;

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t daysBeforeUnixEpoch = 719'162;
constexpr DateTime unixEpoch{daysBeforeUnixEpoch * TimeSpan::ticksPerDay};
constexpr std::int64_t ticksPerMillisecond = TimeSpan::ticksPerSecond / 1000;

chrono::year_month_day calendarDay(int year, int month, int day) {
    return chrono::year{year} / month / day;
}

// The division drops the time of day, leaving whole days since year 1.
chrono::year_month_day calendarDay(DateTime time) {
    return chrono::sys_days{chrono::days{time.ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch}};
}

// The offset in force at that very moment, summer time included; positive east of Greenwich.
TimeSpan zoneOffsetAt(std::int64_t unixMilliseconds) {
    const std::time_t moment = unixMilliseconds / 1000;
    std::tm local{};
    localtime_r(&moment, &local);
    return {local.tm_gmtoff * TimeSpan::ticksPerSecond};
}

} // namespace

// The fields are not checked. A day past the month's end runs on into the next: 30 February 2019
// becomes 2 March.
DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    const auto days = chrono::sys_days{calendarDay(year, month, day)}.time_since_epoch().count();
    return unixEpoch + TimeSpan::fromDays(days) + TimeSpan::fromHours(hour) + TimeSpan::fromMinutes(minute) +
           TimeSpan::fromSeconds(second);
}

DateTime DateTime::now() {
    if (hasRuntime()) {
        // With a simulated start the clock follows the frame count, not the device. Multiplying
        // before dividing keeps the ticks exact: frame 90 is 15,000,000 ticks, or 1.5 seconds.
        if (const auto& start = runtime().simulatedStart)
            return *start + TimeSpan{Time::frame() * TimeSpan::ticksPerSecond / Time::framesPerSecond};
    }
    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return fromUnixMilliseconds(chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count());
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    // This also settles the length and that the digits are digits, which the unchecked dereference
    // in `at` relies on.
    if (!std::ranges::equal(text, shape, fits))
        return std::nullopt;
    const auto at = [&](std::size_t start, std::size_t length = 2) {
        return *parseNumber<int>(text.substr(start, length));
    };
    // Year 0 is refused because ticks start at year 1, and ok() refuses days such as 30 February.
    if (at(0, 4) < 1 || !calendarDay(at(0, 4), at(5), at(8)).ok() || at(11) > 23 || at(14) > 59 || at(17) > 59)
        return std::nullopt;
    return of(at(0, 4), at(5), at(8), at(11), at(14), at(17));
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    return unixEpoch + TimeSpan{milliseconds * ticksPerMillisecond} + zoneOffsetAt(milliseconds);
}

std::int64_t DateTime::toUnixMilliseconds() const {
    // The zone's offset depends on the moment, which depends on the offset: the second round settles it.
    const std::int64_t local = (*this - unixEpoch).ticks / ticksPerMillisecond;
    // Say the zone goes from +1 to +2 hours at 01:00 UTC. Local 01:30 first finds +2 and guesses
    // 23:30; the offset there is +1, which gives the right 00:30 UTC.
    const std::int64_t guess = local - zoneOffsetAt(local).ticks / ticksPerMillisecond;
    return local - zoneOffsetAt(guess).ticks / ticksPerMillisecond;
}

std::string DateTime::toString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(*this).day()));
}

} // namespace engine
