/*
 * Parses JSON text into one shared document and hands out places in it, each a pointer to a value
 * together with the path that leads there. Getters pass their findings through `check`, which ends
 * in `complain` when a present value is wrong. For a saved document that marks it as mended and
 * reports the path, and the getter goes on with a default or a corrected value; for a bundled one
 * it throws.
 */
#include "game/foundation/player/saved_json.h"

#include "engine/core/errors.h"
#include "engine/core/json_depth.h"
#include "engine/services/prefs.h"
#include "game/foundation/data/text_table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

using engine::DateTime;
using engine::Prefs;
using Json = nlohmann::ordered_json;

namespace {

std::optional<DateTime> parseDateText(const std::string& text) {
    constexpr std::string_view form = "MM/DD/YYYY hh:mm:ss";
    // The equal length keeps the cuts below inside the text.
    if (text.size() != form.size())
        return std::nullopt;
    // Takes the characters that stand where `letters` stand in the form: "DD" is found at 3, so
    // "12/31/2019 23:59:59" gives "31".
    const auto part = [&](std::string_view letters) { return text.substr(form.find(letters), letters.size()); };
    const auto time =
        DateTime::parse(fmt::format("{}-{}-{}T{}", part("YYYY"), part("MM"), part("DD"), part("hh:mm:ss")));
    // The cuts skip the separators, so "12-31-2019 23:59:59" would parse as well. Writing the time
    // out again and comparing it with the text rejects such near misses.
    return time && dateText(*time) == text ? time : std::nullopt;
}

/// The document of a text, discarded when there is none. A text that comes with the game must hold one: where it
/// does not, reading it throws, naming the place.
Json parseDocument(const std::string& name, const std::string& text, bool isBundled) {
    // The depth is checked first, so that a text nested too deep never reaches the parser.
    const auto tooDeep = engine::findTooDeep(text);
    if (!isBundled)
        return tooDeep ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
    if (tooDeep)
        throw TableError::at(name, text, *tooDeep, engine::tooDeepProblem());
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser counts bytes from 1, so byte 5 becomes offset 4. A count of 0 is kept, as
        // subtracting from it would wrap round.
        throw TableError::at(name, text, error.byte > 0 ? error.byte - 1 : 0, error.what());
    }
}

} // namespace

// Shared by all places taken from one parse. That keeps their pointers into `root` valid while any
// of them lives, and lets the root see a mend made deep inside.
struct SavedJson::Document { // NOLINT(bugprone-exception-escape): its null Json is made without a throw
    Json root;
    bool isBundled = false;
    bool wasMended = false;
};

SavedJson::SavedJson(std::shared_ptr<Document> document, const Json* value, std::string path)
    : document_(std::move(document)), value_(value), path_(std::move(path)) {}

SavedJson SavedJson::read(const std::string& key) {
    const std::string text = Prefs::getString(key);
    SavedJson document = parse(key, text, false);
    // Unreadable text gives way to an empty one, which `parse` accepts as absent without
    // complaint, so the same damage is not reported at each start. `parse` has already made its
    // report by now.
    if (!document.isPresent() && Prefs::has(key))
        Prefs::setString(key, "");
    return document;
}

SavedJson SavedJson::bundled(const std::string& name, const std::string& text) {
    return parse(name, text, true);
}

SavedJson SavedJson::parse(const std::string& name, const std::string& text, bool isBundled) {
    const auto document = std::make_shared<Document>();
    document->root = parseDocument(name, text, isBundled);
    document->isBundled = isBundled;
    SavedJson root(document, document->root.is_discarded() ? nullptr : &document->root, name);
    // Calls `complain` directly, because `check` stays silent about an absent place.
    if (!root.isPresent() && !text.empty())
        root.complain();
    return root;
}

void SavedJson::write(const std::string& key, const Json& document) {
    Prefs::setString(key, document.dump());
}

bool SavedJson::wasMended() const {
    return document_->wasMended;
}

SavedJson SavedJson::object() const {
    // A value of another kind is reported once here and then counts as absent, so looking up its
    // members gives defaults without further reports.
    return {document_, check(isPresent() && value_->is_object()) ? value_ : nullptr, path_};
}

SavedJson SavedJson::operator[](const std::string& name) const {
    // `contains` is false for anything but an object, so `at` is reached only for a member that
    // exists.
    const bool exists = isPresent() && value_->contains(name);
    return {document_, exists ? &value_->at(name) : nullptr, path_ + "/" + name};
}

std::vector<std::string> SavedJson::names() const {
    std::vector<std::string> names;
    if (isPresent() && value_->is_object()) {
        for (const auto& member : value_->items())
            names.push_back(member.key());
    }
    return names;
}

std::vector<SavedJson> SavedJson::elements(std::size_t most) const {
    std::vector<SavedJson> elements;
    if (check(isPresent() && value_->is_array())) {
        // Only reports the surplus; the loop below then leaves out the elements past `most`.
        check(value_->size() <= most);
        for (std::size_t i = 0; i < std::min(value_->size(), most); ++i)
            elements.push_back({document_, &value_->at(i), path_ + "/" + std::to_string(i)});
    }
    return elements;
}

int SavedJson::number(Range range, int fallback) const {
    if (!check(isPresent() && value_->is_number()))
        return fallback;
    const auto stored = value_->get<double>();
    // Clamping comes before the cast, since casting a double that does not fit an `int` is
    // undefined. In the range 0 to 3 a stored 7 gives 3 and a stored 2.5 gives 2; both differ from
    // what was stored and are reported.
    const auto value = static_cast<int>(std::clamp<double>(stored, range.min, range.max));
    check(value == stored);
    return value;
}

bool SavedJson::flag() const {
    return check(isPresent() && value_->is_boolean()) && value_->get<bool>();
}

DateTime SavedJson::date() const {
    const auto time = isPresent() && value_->is_string() ? parseDateText(value_->get<std::string>()) : std::nullopt;
    check(time.has_value());
    return time.value_or(DateTime{});
}

std::vector<int> SavedJson::numbers(std::size_t count, Range range) const {
    std::vector<int> numbers;
    for (const SavedJson& element : elements(count))
        numbers.push_back(element.number(range));
    // Older versions left an array empty until they first needed it.
    check(numbers.empty() || numbers.size() == count);
    // With a count of 4, a saved [1, 2] is reported and becomes 1, 2, 0, 0. The added zeros do not
    // pass through `range`.
    numbers.resize(count);
    return numbers;
}

bool SavedJson::check(bool isSound) const {
    if (isPresent() && !isSound)
        complain();
    return isPresent() && isSound;
}

void SavedJson::complain() const {
    if (document_->isBundled)
        throw engine::FatalError(path_ + ": not a valid value");
    document_->wasMended = true;
    Prefs::reportDamaged(path_);
}

std::string dateText(DateTime time) {
    // The padding gives two digits to each part and four to the year, the fixed width that
    // `parseDateText` insists on.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month(), time.day(), time.year(), time.hour(),
                       time.minute(), time.second());
}

} // namespace game
