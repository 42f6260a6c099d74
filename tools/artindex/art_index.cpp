/*
 * Reads SVG sheets and builds a tab-separated table with a row for each valid picture, collecting
 * faults as text instead of throwing them to the caller. Within addSheet each nested svg element
 * is read, checked against its sheet and the pictures accepted before it, and then entered by
 * name. Names are remembered across sheets, so one ArtIndex has to see all the sheets that share a
 * table.
 */
#include "artindex/art_index.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace artindex {
namespace {

// One picture's frame, measured from the top left of its sheet in the sheet's own units.
struct Picture {
    std::string id;
    float x, y, width, height;
    std::array<float, 4> border; // left, top, right, bottom
    bool opaque;

    bool overlaps(const Picture& other) const {
        // The comparisons are strict, so pictures may share an edge: one that ends at x 28 does
        // not overlap one that starts there.
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
};

std::array<float, 4> readBorder(const pugi::xml_attribute attribute) {
    // A picture without the attribute reads as "0", one number, and so gets a border of 0 on all
    // four sides.
    std::istringstream text(attribute.as_string("0"));
    const std::vector<float> sides{std::istream_iterator<float>(text), {}};
    // Reading stops at the first thing that is not a number, short of the end of the text, so "1 2
    // 3 4 x" is refused even though four numbers were read. An empty attribute gives no numbers
    // and is refused too.
    if (!text.eof() || (sides.size() != 1 && sides.size() != 4))
        throw std::runtime_error("data-border takes one number or four");
    return sides.size() == 1 ? std::array{sides[0], sides[0], sides[0], sides[0]}
                             : std::array{sides[0], sides[1], sides[2], sides[3]};
}

// An absent number reads as 0. For x and y that is a valid place at the sheet's edge; for width
// and height checkFrame turns it into a fault.
Picture readPicture(const pugi::xml_node node) {
    return {.id = node.attribute("id").value(),
            .x = node.attribute("x").as_float(),
            .y = node.attribute("y").as_float(),
            .width = node.attribute("width").as_float(),
            .height = node.attribute("height").as_float(),
            .border = readBorder(node.attribute("data-border")),
            .opaque = node.attribute("data-opaque").as_bool()};
}

// Throws at the first rule broken, so a picture yields one message at most. `earlier` holds
// accepted pictures only.
void checkFrame(const Picture& picture, const pugi::xml_node sheet, const std::vector<Picture>& earlier) {
    if (picture.id.empty() || picture.width <= 0 || picture.height <= 0)
        throw std::runtime_error("a picture needs an id, a width and a height");
    if (picture.x < 0 || picture.y < 0 || picture.x + picture.width > sheet.attribute("width").as_float() ||
        picture.y + picture.height > sheet.attribute("height").as_float())
        throw std::runtime_error(fmt::format("'{}' lies outside the sheet", picture.id));
    for (const Picture& other : earlier)
        if (picture.overlaps(other))
            throw std::runtime_error(fmt::format("'{}' overlaps '{}'", picture.id, other.id));
}

std::string placeIn(const std::filesystem::path& file, std::string_view text, std::ptrdiff_t offset) {
    return fmt::format("{}:{}", file.string(), 1 + std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace

void ArtIndex::addSheet(const std::filesystem::path& file, std::string_view svg) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
        // A sheet that does not parse gives this one error and no rows.
        errors_.push_back(fmt::format("{}: {}", placeIn(file, svg, parsed.offset), parsed.description()));
        return;
    }
    const pugi::xml_node sheet = document.child("svg");
    // "art/ui/kit.svg" gives "ui", the first half of each picture's name.
    const std::string folder = file.parent_path().filename().string();
    std::vector<Picture> pictures;
    for (const pugi::xml_node node : sheet.children("svg")) {
        const std::string place = placeIn(file, svg, node.offset_debug());
        // Caught per picture, so one fault does not keep the rest of the sheet from being checked.
        try {
            const Picture picture = readPicture(node);
            // Comes before the name is entered, so a picture with a bad frame does not claim its
            // name.
            checkFrame(picture, sheet, pictures);
            const std::string name = fmt::format("{}/{}", folder, picture.id);
            // When the name is taken, emplace changes nothing and returns the entry already there,
            // whose place goes into the message.
            if (const auto [first, isNew] = placeOfName_.emplace(name, place); !isNew)
                throw std::runtime_error(fmt::format("'{}' is already drawn at {}", name, first->second));
            table_ += fmt::format("{}\tart/{}/{}.png\t{}\t{}\t{}\t{}\t{}\t{:d}\n", name, folder, file.stem().string(),
                                  picture.x, picture.y, picture.width, picture.height, fmt::join(picture.border, "\t"),
                                  picture.opaque);
            // Reached only when nothing threw, so a rejected picture causes no overlap errors for
            // later ones.
            pictures.push_back(picture);
        } catch (const std::runtime_error& fault) {
            errors_.push_back(fmt::format("{}: {}", place, fault.what()));
        }
    }
}

} // namespace artindex
