#include "game/tutorials/overlay/kept_in_view.h"

#include "engine/objects/placed.h"

namespace game {
namespace {

const Registered<KeptInView> registered{"KeptInView"};

} // namespace

std::vector<Rect> KeptInView::areas() {
    std::vector<Rect> areas;
    for (const Placed& placed : drawingOrder())
        if (placed.object->get<KeptInView>() != nullptr)
            // Where it stands at rest: an order that is still popping up will soon fill its place.
            areas.push_back(placed.object->worldTransform().bounds(placed.object->rect()));
    return areas;
}

} // namespace game
