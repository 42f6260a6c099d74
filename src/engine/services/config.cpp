/*
 * Loads config.json into a JSON tree, lays the overrides over it and answers typed lookups.
 * ConfigStore does its checking while it is built: depth, syntax and each override's kind. The
 * Config functions go through valueOf(), which reads the runtime's store on each call. A missing
 * name fails in ConfigStore::at(), a wrong type in valueOf(), and both end as a FatalError that
 * names the switch.
 */
#include "engine/services/config.h"

#include "engine/core/json_depth.h"
#include "engine/core/text.h"
#include "engine/runtime.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

/// Reads a typed-in text as a value of the same kind as the one that it replaces.
json parseLike(const json& model, const std::string& name, const std::string& text) {
    if (model.is_string())
        return text;
    if (model.is_boolean() && (text == "true" || text == "on" || text == "1"))
        return true;
    if (model.is_boolean() && (text == "false" || text == "off" || text == "0"))
        return false;
    // The override has to read as an int, even where the value that it replaces is a fraction.
    if (const auto number = parseNumber<int>(text); number && model.is_number())
        return *number;
    // A list must keep its length: over [1, 2, 3], "4,5,6" is taken and "4,5" falls through to the
    // error. Each item is read in the likeness of the list's first element.
    if (const auto items = split(text, ','); model.is_array() && items.size() == model.size()) {
        json list = json::array();
        for (const std::string& item : items)
            list.push_back(parseLike(model.front(), name, item));
        return list;
    }
    throw FatalError("'" + text + "' is not a value for the switch " + name);
}

template <class T>
T valueOf(const std::string& name) {
    try {
        return runtime().config.at(name).get<T>();
    } catch (const json::type_error&) {
        throw FatalError("config.json: " + name + " has a value of the wrong type");
    }
}

} // namespace

ConfigStore::ConfigStore(DataFolder& data, const std::map<std::string, std::string>& overrides) {
    // A data folder without the file gives an empty object, so that only the lookups fail.
    const std::string text = data.read("config.json").value_or("{}");
    // The depth is checked on the raw text, before the parser builds anything from it.
    if (findTooDeep(text))
        throw FatalError("config.json: " + tooDeepProblem());
    try {
        values_ = std::make_unique<json>(json::parse(text));
    } catch (const json::parse_error& error) {
        throw FatalError(std::string("config.json: ") + error.what());
    }
    for (const auto& [name, text] : overrides) {
        // at() throws for a name that the file lacks, so an override can change a switch but not
        // add one.
        json value = parseLike(at(name), name, text);
        (*values_)[name] = std::move(value);
    }
}

ConfigStore::~ConfigStore() = default;

const json& ConfigStore::at(const std::string& name) const {
    if (!values_->contains(name))
        throw FatalError("config.json has no switch " + name);
    return values_->at(name);
}

bool Config::flag(const std::string& name) {
    return valueOf<bool>(name);
}

std::vector<bool> Config::flags(const std::string& name) {
    return valueOf<std::vector<bool>>(name);
}

int Config::number(const std::string& name) {
    return valueOf<int>(name);
}

std::string Config::text(const std::string& name) {
    return valueOf<std::string>(name);
}

} // namespace engine
