/*
 * Turns the driver's JSON description of the shown objects into Seen records, which can then be
 * picked by path and compared by box. Tests take one snapshot with seenObjects and filter that
 * list, so later changes on the screen do not show in it.
 */
#include "support/seen_objects.h"

#include "driver/object_tree.h"

#include <nlohmann/json.hpp>

namespace test {

bool Seen::isUnder(std::string_view part) const {
    // The slashes make whole names match: "shop1" finds "Lobby/shop1" and "Lobby/shop1/payout",
    // but not "Lobby/shop12". A path that begins with the part has no slash before it and does not
    // match.
    const std::string ending = "/" + std::string(part);
    const std::size_t at = path.find(ending + "/");
    return at != std::string::npos || path.ends_with(ending);
}

std::vector<Seen> seenObjects() {
    std::vector<Seen> all;
    for (const nlohmann::ordered_json& object : driver::describeShownObjects()) {
        const auto& box = object.at("box");
        const engine::Vec2 topLeft{box[0].get<float>(), box[1].get<float>()};
        // The driver gives x, y, width and height, the Rect two corners: 1161, 111, 112, 56
        // becomes (1161, 111) to (1273, 167).
        Seen seen{object.at("path"), {topLeft, topLeft + engine::Vec2{box[2].get<float>(), box[3].get<float>()}}};
        seen.draws = object.contains("sprite") || !object.value("text", std::string()).empty();
        seen.pressable = object.contains("on");
        if (object.contains("point"))
            seen.point = engine::Vec2{object["point"][0].get<float>(), object["point"][1].get<float>()};
        all.push_back(std::move(seen));
    }
    return all;
}

std::vector<Seen> drawnUnder(const std::vector<Seen>& all, std::string_view part) {
    std::vector<Seen> found;
    for (const Seen& seen : all)
        if (seen.draws && seen.isUnder(part))
            found.push_back(seen);
    return found;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return !a.intersection(b).empty();
}

} // namespace test
