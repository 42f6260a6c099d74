#pragma once

#include "engine/services/date_time.h"

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The values that a saved number may take, both ends included.
struct Range {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

inline constexpr Range anyNumber;
/// It ends well short of the largest `int`, so that counting on cannot overflow.
inline constexpr Range anyCount{0, 1'000'000'000};
inline constexpr Range zeroOrOne{0, 1};

/// Variables that are saved together, each listed once with its key for both reading and writing.
///
/// Reading trusts nothing: a value of the wrong form gets its default and one out of range the nearest
/// valid value. The damage is reported, which sets a copy of the save aside, and costs no other value.
class SavedGroup {
public:
    /// Anything that is stored as an integer.
    template <class Value>
    SavedGroup& number(const std::string& key, Value& value, Range range = anyCount, int fallback = 0) {
        fields_.push_back({[=, &value] { value = static_cast<Value>(readInteger(key, range, fallback)); },
                           [=, &value] { writeInteger(key, static_cast<int>(value)); }});
        return *this;
    }
    /// Stored as 0 or 1.
    SavedGroup& flag(const std::string& key, bool& value, bool fallback = false);
    /// Stored as the decimal text of its ticks.
    SavedGroup& time(const std::string& key, engine::DateTime& value);
    /// Stored as the enumerator's number; `first` is also the default.
    template <class Enum>
    SavedGroup& state(const std::string& key, Enum& value, Enum first, Enum last) {
        return number(key, value, {static_cast<int>(first), static_cast<int>(last)}, static_cast<int>(first));
    }

    // One key for each element: the prefix followed by its index.
    SavedGroup& numbers(std::string_view prefix, std::span<int> values, Range range = anyCount);
    SavedGroup& flags(std::string_view prefix, std::span<bool> values);

    void read() const;
    /// Writes the values, which reach the disk with the next flush.
    void write() const;
    /// Writes the values and flushes the store.
    void save() const;

private:
    struct Field {
        std::function<void()> read;
        std::function<void()> write;
    };

    static int readInteger(const std::string& key, Range range, int fallback);
    static void writeInteger(const std::string& key, int value);

    std::vector<Field> fields_;
};

} // namespace game
