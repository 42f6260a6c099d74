#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace game {

/// A small dictionary by text that keeps the order of insertion, which is also the order it is saved in.
/// A reference to a value stays valid while others are added.
template <class Value>
class OrderedDictionary {
public:
    bool contains(std::string_view key) const { return locate(entries_, key) != entries_.end(); }

    /// Throws `std::out_of_range` for a key that is missing.
    Value& at(std::string_view key) { return require(entries_, key); }
    const Value& at(std::string_view key) const { return require(entries_, key); }

    /// Adds a default value for a key that is missing.
    Value& ensure(std::string_view key) {
        const auto entry = locate(entries_, key);
        return entry != entries_.end() ? entry->second : entries_.emplace_back(key, Value{}).second;
    }
    Value& operator[](std::string_view key) { return ensure(key); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

private:
    static auto locate(auto& entries, std::string_view key) {
        return std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.first == key; });
    }

    static auto& require(auto& entries, std::string_view key) {
        const auto entry = locate(entries, key);
        if (entry == entries.end()) {
            throw std::out_of_range("key not found: " + std::string(key));
        }
        return entry->second;
    }

    std::list<std::pair<std::string, Value>> entries_;
};

} // namespace game
