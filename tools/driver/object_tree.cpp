/*
 * Turns what drawingOrder() yields into a JSON array, keeping its order. Each entry has a path,
 * component names and a box, and gains further keys only where the object has something to tell,
 * so readers must expect them to be absent. Positions go through worldToScreen(), which makes
 * "point" fit to be sent back with a press command.
 */
#include "driver/object_tree.h"

#include "engine/animation/animator.h"
#include "engine/objects/placed.h"
#include "engine/objects/pointer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include <nlohmann/json.hpp>

namespace driver {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// The steps set the precision: 12.34 at 10 steps gives 12.3, and 0.6666 at 1000 gives 0.667.
double rounded(float value, double stepsPerUnit = 10) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

Json boxOf(const Placed& placed) {
    const Rect bounds = placed.transform.bounds(placed.object->rect());
    // World y grows upwards and screen y downwards, so the top left corner pairs the smallest x
    // with the largest y.
    const Vec2 topLeft = worldToScreen({bounds.min.x, bounds.max.y});
    return {rounded(topLeft.x), rounded(topLeft.y), rounded(bounds.size().x), rounded(bounds.size().y)};
}

void addLook(const Object& object, Json& json) {
    if (const Image* image = object.get<Image>()) {
        if (image->shownSprite())
            json["sprite"] = image->shownSprite()->name;
        json["fill"] = rounded(image->fill(), 1000);
    }
    if (const Label* label = object.get<Label>())
        json["text"] = label->text();
    if (const Animator* animator = object.get<Animator>(); animator && !animator->clip().empty())
        json["clip"] = animator->clip();
}

void addTouch(const Object& object, Json& json) {
    if (!object.bindings().empty())
        json["on"] = object.bindings();
    // An object without a reachable point gets no "point" key, even when it has bindings.
    if (const auto point = Pointer::reach(object)) {
        const Vec2 pixel = worldToScreen(*point);
        json["point"] = {rounded(pixel.x), rounded(pixel.y)};
    }
}

Json describe(const Placed& placed) {
    const Object& object = *placed.object;
    Json json{{"path", object.path()}, {"components", Json::array()}, {"box", boxOf(placed)}};
    for (const auto& component : object.components())
        json["components"].push_back(component->typeName());
    addLook(object, json);
    addTouch(object, json);
    return json;
}

} // namespace

Json describeShownObjects() {
    Json objects = Json::array();
    for (const Placed& placed : drawingOrder())
        objects.push_back(describe(placed));
    return objects;
}

} // namespace driver
