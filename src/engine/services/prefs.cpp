/*
 * Keeps the save as one JSON object in memory and writes it out only when asked. PrefStore parses
 * the text once; after that the Prefs functions read and change the tree through the runtime.
 * Changes and flush requests are separate flags, and storeIfFlushed() writes when both are set.
 * Damage, in the whole text or in one value, leads to keepDamagedCopy().
 */
#include "engine/services/prefs.h"

#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/runtime.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {

using nlohmann::json;

namespace {

/// A save that the store could not write back whole is no save.
json parseSave(const std::string& text) {
    // With exceptions off, bad syntax also yields a discarded value. It is not an object, so the
    // constructor handles both cases alike.
    return findTooDeep(text) ? json(json::value_t::discarded) : json::parse(text, nullptr, false);
}

// Compared as doubles, which hold each int exactly, so that a larger integer is refused and not
// wrapped: 2147483648 is no int.
bool isInt(const json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

} // namespace

PrefStore::PrefStore(SaveStore& save) : save_(save), values_(std::make_unique<json>(parseSave(save.load()))) {
    if (!values_->is_object()) {
        keepDamagedCopy();
        *values_ = json::object();
    }
}

PrefStore::~PrefStore() = default;

// Null when the key is absent. The pointer leads into the tree and lasts no longer than the entry.
const json* PrefStore::find(const std::string& key) const {
    const auto found = values_->find(key);
    return found == values_->end() ? nullptr : &*found;
}

void PrefStore::set(const std::string& key, json value) {
    json& stored = (*values_)[key];
    // JSON numbers compare by value, so a stored 5.0 equals a new 5. isInt() refuses the 5.0,
    // though, so replacing a float has to count as a change.
    changed_ |= stored != value || stored.is_number_float();
    stored = std::move(value);
}

void PrefStore::remove(const std::string& key) {
    changed_ |= values_->erase(key) > 0;
}

void PrefStore::storeIfFlushed() {
    // Without a flush the right side is not evaluated, and the change stays noted for a later one.
    // A flush with nothing changed is used up without writing.
    if (std::exchange(flushed_, false) && std::exchange(changed_, false))
        save_.store(values_->dump(1, ' ', false, json::error_handler_t::replace));
}

void PrefStore::keepDamagedCopy() {
    if (!std::exchange(copyKept_, true))
        save_.keepDamagedCopy();
}

bool Prefs::has(const std::string& key) {
    return runtime().prefs.find(key) != nullptr;
}

int Prefs::getInt(const std::string& key, int fallback) {
    const json* value = runtime().prefs.find(key);
    if (value && isInt(*value))
        return value->get<int>();
    // A key that is missing is no damage and gives the fallback silently.
    if (value)
        reportDamaged(key);
    return fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) {
    const json* value = runtime().prefs.find(key);
    if (value && value->is_string())
        return value->get<std::string>();
    if (value)
        reportDamaged(key);
    return fallback;
}

void Prefs::setInt(const std::string& key, int value) {
    runtime().prefs.set(key, value);
}

void Prefs::setString(const std::string& key, const std::string& value) {
    runtime().prefs.set(key, value);
}

void Prefs::remove(const std::string& key) {
    runtime().prefs.remove(key);
}

void Prefs::flush() {
    runtime().prefs.flush();
}

void Prefs::reportDamaged(const std::string& key) {
    Log::warning("the saved value '{}' is damaged and has been replaced", key);
    runtime().prefs.keepDamagedCopy();
}

Event<bool>& Prefs::savingChanged() {
    return runtime().savingChanged;
}

} // namespace engine
