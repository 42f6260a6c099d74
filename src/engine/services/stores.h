/*
 * Declares the two JSON-backed stores that the static Config and Prefs functions reach through the
 * runtime. ConfigStore offers no change after construction; PrefStore records changes and flush
 * requests until storeIfFlushed() acts on them.
 */
#pragma once

#include "engine/devices.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace engine {

/// The values behind Config.
class ConfigStore {
public:
    ConfigStore(DataFolder& data, const std::map<std::string, std::string>& overrides);
    // Defined where the JSON type is complete, since unique_ptr cannot destroy a type that is only
    // declared.
    ~ConfigStore();

    const nlohmann::json& at(const std::string& name) const;

private:
    std::unique_ptr<nlohmann::json> values_;
};

/// The values behind Prefs, and whether they have to be stored.
class PrefStore {
public:
    explicit PrefStore(SaveStore& save);
    ~PrefStore();

    const nlohmann::json* find(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);

    void flush() { flushed_ = true; }
    void storeIfFlushed();
    void keepDamagedCopy();

private:
    // Only referred to, so the store must outlive this object.
    SaveStore& save_;
    std::unique_ptr<nlohmann::json> values_;
    bool changed_ = false;
    bool flushed_ = false;
    bool copyKept_ = false;
};

} // namespace engine
