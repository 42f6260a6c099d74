/*
 * Reads the two tab-separated indexes into the catalogue, and looks pictures and sounds up by name
 * for the rest of the program. The catalogue is filled in its constructor alone, which lets it
 * hand out plain pointers to its entries. Its own lookups answer null for an unknown name;
 * Resources::sprite() and Resources::sound() turn that into an exception, and findSprite() passes
 * it on.
 */
#include "engine/services/resources.h"

#include "engine/core/text.h"
#include "engine/runtime.h"

#include <fmt/core.h>

namespace engine {

namespace {

using Row = std::vector<std::string>;

// A file that cannot be read gives no rows. Blank lines are skipped, but a row with the wrong
// number of columns is fatal, so the callers may index columns freely.
std::vector<Row> readIndex(DataFolder& data, const std::string& path, std::size_t columns) {
    std::vector<Row> rows;
    for (const std::string& line : split(data.read(path).value_or(""), '\n')) {
        if (line.empty())
            continue;
        rows.push_back(split(line, '\t'));
        if (rows.back().size() != columns)
            throw FatalError(fmt::format("{}:{}: expected {} columns", path, rows.size(), columns));
    }
    return rows;
}

// Text that is not a number counts as 0.
float number(const Row& row, std::size_t column) {
    return parseNumber<float>(row[column]).value_or(0);
}

} // namespace

Catalogue::Catalogue(DataFolder& data) {
    for (const Row& row : readIndex(data, "art/index.tsv", 11)) {
        // The index gives a corner and a size, the frame two corners: 10, 20, 64, 32 runs from
        // (10, 20) to (74, 52).
        const Vec2 corner{number(row, 2), number(row, 3)};
        // Pictures on one sheet share one string. A set never moves its elements, so the address
        // stays good as more sheets come in. Of two rows with the same name, the later wins.
        pictures_[row[0]] = {row[0],
                             &*sheets_.insert(row[1]).first,
                             {corner, corner + Vec2{number(row, 4), number(row, 5)}},
                             {number(row, 6), number(row, 7), number(row, 8), number(row, 9)},
                             row[10] == "1"};
    }
    // Pointers into this vector are given out by sound(), so it must not grow after construction.
    for (const Row& row : readIndex(data, "audio/index.tsv", 3))
        clips_.push_back({row[0], row[1], number(row, 2)});
}

Sprite Catalogue::sprite(const std::string& name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

Sound Catalogue::sound(const std::string& name) const {
    // Searches from the front, so the first of two clips with one name is found.
    const auto found = std::ranges::find(clips_, name, &AudioClip::name);
    return found == clips_.end() ? nullptr : &*found;
}

std::optional<std::string> Resources::text(const std::string& path) {
    return runtime().devices.data.read(path);
}

Sprite Resources::sprite(const std::string& name) {
    if (Sprite found = findSprite(name))
        return found;
    throw std::invalid_argument("there is no picture '" + name + "'");
}

Sprite Resources::findSprite(const std::string& name) {
    return runtime().catalogue.sprite(name);
}

Sound Resources::sound(const std::string& name) {
    if (Sound found = runtime().catalogue.sound(name))
        return found;
    throw std::invalid_argument("there is no sound '" + name + "'");
}

} // namespace engine
