/*
 * Collects the screen rectangles of marked objects that have no shown window over them.
 * LessonOverlay asks for the list when it places the bubble, and again in its layout pass, where a
 * list that differs from the last one has the bubble placed anew.
 */
#include "game/tutorials/overlay/kept_in_view.h"

#include "engine/objects/placed.h"

#include <algorithm>

namespace game {
namespace {

const Registered<KeptInView> registered{"KeptInView"};

} // namespace

void KeptInView::describe(Schema& schema) {
    schema.option("walks", walks);
    schema.option("windows", windows);
}

bool KeptInView::isCovered() const {
    if (!windows)
        return false;
    const std::vector<Object*> open = windows->children();
    return std::ranges::any_of(open, [](const Object* window) { return window->shown(); });
}

Rect KeptInView::area() const {
    // Where it stands at rest: an order that is still popping up will soon fill its place.
    Rect area = object().worldTransform().bounds(object().rect());
    // Only the sides are widened to the canvas. Top and bottom still come from the object, so a
    // level walk gives the same rectangle at each step.
    if (walks && object().parent() != nullptr && object().parent()->position() != Vec2{}) {
        area.min.x = canvasRect.min.x;
        area.max.x = canvasRect.max.x;
    }
    return area;
}

std::vector<Rect> KeptInView::areas() {
    std::vector<Rect> areas;
    for (const Placed& placed : drawingOrder())
        if (const KeptInView* kept = placed.object->get<KeptInView>(); kept != nullptr && !kept->isCovered())
            areas.push_back(kept->area());
    return areas;
}

} // namespace game
