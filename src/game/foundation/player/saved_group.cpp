/*
 * Ties variables to preference keys as pairs of closures, one that reads and one that writes, and
 * runs them in the order in which they were listed. Flags go through the number path with a range
 * of 0 to 1, and the array forms list one field for each element. The closures hold references, so
 * a listed variable must outlive the group and stay at its address.
 */
#include "game/foundation/player/saved_group.h"

#include "engine/core/text.h"
#include "engine/services/prefs.h"

#include <algorithm>

namespace game {
namespace {

using engine::DateTime;
using engine::Prefs;

void writeTime(const std::string& key, DateTime time) {
    Prefs::setString(key, std::to_string(time.ticks));
}

DateTime readTime(const std::string& key) {
    // A missing key is no damage: it gives the default time, with no report and nothing written.
    if (!Prefs::has(key))
        return {};
    // Text that is not a number leaves `ticks` empty, which counts as damage just like a time out
    // of range.
    const auto ticks = engine::parseNumber<std::int64_t>(Prefs::getString(key, "0"));
    // The nearest time to one past the calendar's end would start a countdown that never ends.
    const bool isSound = ticks && *ticks >= 0 && *ticks <= DateTime::maxTicks;
    if (!isSound)
        Prefs::reportDamaged(key);
    const DateTime time{isSound ? *ticks : 0};
    writeTime(key, time);
    return time;
}

std::string indexed(std::string_view prefix, std::size_t index) {
    return std::string(prefix) + std::to_string(index);
}

} // namespace

SavedGroup& SavedGroup::flag(const std::string& key, bool& value, bool fallback) {
    return number(key, value, zeroOrOne, fallback ? 1 : 0);
}

SavedGroup& SavedGroup::time(const std::string& key, DateTime& value) {
    fields_.push_back({[key, &value] { value = readTime(key); }, [key, &value] { writeTime(key, value); }});
    return *this;
}

SavedGroup& SavedGroup::numbers(std::string_view prefix, std::span<int> values, Range range) {
    for (std::size_t i = 0; i < values.size(); ++i)
        number(indexed(prefix, i), values[i], range);
    return *this;
}

SavedGroup& SavedGroup::flags(std::string_view prefix, std::span<bool> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        flag(indexed(prefix, i), values[i]);
    return *this;
}

void SavedGroup::read() const {
    for (const Field& field : fields_)
        field.read();
}

void SavedGroup::write() const {
    for (const Field& field : fields_)
        field.write();
}

void SavedGroup::save() const {
    write();
    Prefs::flush();
}

int SavedGroup::readInteger(const std::string& key, Range range, int fallback) {
    if (!Prefs::has(key))
        return fallback;
    const int stored = Prefs::getInt(key, fallback);
    // With the range 0 to 1 a stored 7 becomes 1, and the difference from the stored value is what
    // triggers the report.
    const int value = std::clamp(stored, range.min, range.max);
    if (value != stored)
        Prefs::reportDamaged(key);
    // Putting the sound value back means that the next start finds nothing to report.
    writeInteger(key, value);
    return value;
}

void SavedGroup::writeInteger(const std::string& key, int value) {
    Prefs::setInt(key, value);
}

} // namespace game
