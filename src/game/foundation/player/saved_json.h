#pragma once

#include "engine/services/date_time.h"
#include "game/foundation/player/saved_group.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game {

/// One place in a saved JSON document, read as carefully as a `SavedGroup` reads its values.
///
/// A place that the document lacks gives the default in silence, since older saves lack newer members.
/// One that holds the wrong thing is reported and gives the default or the nearest valid value.
class SavedJson {
public:
    /// The document under a preference key; absent when the key is missing, empty or unreadable.
    static SavedJson read(const std::string& key);
    /// A document that comes with the game, in which a fault is an error: reading it throws. `name` is its file.
    static SavedJson bundled(const std::string& name, const std::string& text);
    /// Stores a document, which reaches the disk with the next flush.
    static void write(const std::string& key, const nlohmann::ordered_json& document);

    bool isPresent() const { return value_ != nullptr; }
    /// Something in the document was mended, so its owner should write it again.
    bool wasMended() const;

    /// This place if it holds an object, else an absent one.
    SavedJson object() const;
    /// A member of an `object()`.
    SavedJson operator[](const std::string& name) const;
    /// The member names of an `object()`, in order.
    std::vector<std::string> names() const;
    /// The elements of an array, of which there should be no more than `most`.
    std::vector<SavedJson> elements(std::size_t most) const;

    int number(Range range = anyCount, int fallback = 0) const;
    bool flag() const;
    /// A date in the form of `dateText`.
    engine::DateTime date() const;
    /// Exactly `count` numbers, filled up with zeros.
    std::vector<int> numbers(std::size_t count, Range range = anyCount) const;
    template <class Enum>
    Enum state(Enum first, Enum last) const {
        return static_cast<Enum>(number({static_cast<int>(first), static_cast<int>(last)}, static_cast<int>(first)));
    }

private:
    struct Document;

    SavedJson(std::shared_ptr<Document> document, const nlohmann::ordered_json* value, std::string path);

    static SavedJson parse(const std::string& name, const std::string& text, bool isBundled);
    /// Reports the place unless it is absent or `isSound`; true when it is present and sound.
    bool check(bool isSound) const;
    void complain() const;

    std::shared_ptr<Document> document_;
    const nlohmann::ordered_json* value_;
    std::string path_;
};

/// A date as saved documents hold it, such as "12/31/2019 23:59:59".
std::string dateText(engine::DateTime time);

} // namespace game
