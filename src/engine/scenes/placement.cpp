/*
 * Reads where an object stands, how it looks and where it can be hit. readPlacement() runs as soon
 * as the object is made, while readHitArea() comes at the end of a build, because it may need the
 * final rectangle. Anchors and pivots are shares, from 0 at the left and bottom to 1 at the right
 * and top.
 */
#include "engine/scenes/placement.h"

namespace engine {

namespace {

Rect readAnchors(const FieldValue& value) {
    if (value.text() == "fill")
        return {{0, 0}, {1, 1}};
    if (value.items().size() == 4) {
        std::array<float, 4> shares{};
        read(value, shares);
        return {{shares[0], shares[1]}, {shares[2], shares[3]}};
    }
    const Vec2 point = readShares(value);
    return {point, point};
}

/// Along a side that stretches, the insets take the place of the size.
void readRectangle(Schema& fields, Object& object) {
    Rect anchors = object.anchors();
    if (const auto value = fields.take("anchor", false))
        anchors = readAnchors(*value);
    if (const auto value = fields.take("pivot", false))
        object.setPivot(readShares(*value));
    Vec2 position;
    Vec2 size;
    Insets inset;
    fields.option("at", position);
    fields.option("size", size);
    fields.option("inset", inset);
    // The size becomes an amount added to the stretched span: with left 10, right 30 and a pivot
    // of 0.5 it is -40, and the position moves by 10 - 20 = -10. The pivot must be set by now, and
    // a size given for this side is overwritten.
    if (anchors.min.x != anchors.max.x) {
        size.x = -inset.left - inset.right;
        position.x += inset.left + size.x * object.pivot().x;
    }
    if (anchors.min.y != anchors.max.y) {
        size.y = -inset.top - inset.bottom;
        position.y += inset.bottom + size.y * object.pivot().y;
    }
    // While the anchors are still one point, this sets the size beyond their span.
    object.setSize(size);
    object.setAnchors(anchors.min, anchors.max);
    object.setPosition(position);
}

} // namespace

Vec2 readShares(const FieldValue& value) {
    Vec2 shares;
    if (value.items().size() == 2) {
        read(value, shares);
        return shares;
    }
    // The arithmetic rests on the order of the names: "right" is number 5, so row 1 and column 2,
    // which gives (1, 0.5).
    const int place =
        value.choice({"bottomLeft", "bottom", "bottomRight", "left", "centre", "right", "topLeft", "top", "topRight"});
    const int row = place / 3;
    return Vec2{static_cast<float>(place % 3), static_cast<float>(row)} / 2;
}

void readPlacement(Schema& fields, Object& object) {
    readRectangle(fields, object);
    // The initial values here and below are not applied: a setter runs when its field is set.
    if (std::string name; fields.option("name", name))
        object.setName(name);
    if (bool active = true; fields.option("active", active))
        object.setActive(active);
    if (Vec2 scale; fields.option("scale", scale))
        object.setScale(scale);
    if (float angle = 0; fields.option("angle", angle))
        object.setAngle(angle);
    if (Color tint; fields.option("tint", tint))
        object.setTint(tint);
    if (float opacity = 1; fields.option("opacity", opacity))
        object.setOpacity(opacity);
    if (int layer = 0; fields.option("layer", layer))
        object.setLayer(layer);
    if (bool clips = false; fields.option("clip", clips))
        object.setClips(clips);
}

void readHitArea(const FieldValue& value, Object& object) {
    object.setHitEnabled(value.text() != "false");
    if (value.text() == "true" || value.text() == "false")
        return;
    std::vector<float> numbers;
    read(value, numbers);
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        corners.push_back({numbers[i], numbers[i + 1]});
    // One pair is a size, three or more are a polygon. Two pairs fit neither, and an odd count
    // leaves a number over.
    if (numbers.size() % 2 != 0 || corners.size() == 2)
        value.fail("expected true, false, a size or a polygon");
    if (corners.size() == 1) {
        const Vec2 centre = object.rect().centre();
        const Rect box{centre - corners[0] / 2, centre + corners[0] / 2};
        // The corners go round the box in turn; with max straight after min the outline would
        // cross itself.
        corners = {box.min, box.at({1, 0}), box.max, box.at({0, 1})};
    }
    object.setHitPolygon(std::move(corners));
}

} // namespace engine
