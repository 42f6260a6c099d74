/*
 * Raises objects to another layer and remembers what to restore. Each lift adds an entry, and
 * putAllBack() undoes them all and empties the list.
 */
#include "game/tutorials/overlay/spotlight.h"

#include <ranges>

namespace game {
namespace {

void setScrolling(ScrollView& view, bool scrolls) {
    view.stopMoving();
    view.setEnabled(scrolls);
    view.object().setInteractable(scrolls);
}

} // namespace

Rect boundsOf(const Object& object) {
    return object.worldTransform().bounds(object.hitBounds());
}

void Spotlight::lift(Object* object, int layer) {
    if (object == nullptr)
        return;
    Lifted& entry = lifted_.emplace_back(Lifted{object, object->layer(), nullptr});
    object->setLayer(layer);
    // A view that is already disabled is not recorded, so putAllBack() does not switch it on.
    if (auto* view = object->getAbove<ScrollView>(); view != nullptr && view->enabled()) {
        entry.frozen = view;
        setScrolling(*view, false);
    }
}

void Spotlight::putAllBack() {
    // Backwards, because an object lifted twice has its own layer only in the earlier entry, which
    // must be applied last.
    for (const Lifted& entry : std::views::reverse(lifted_)) {
        if (entry.object)
            entry.object->setLayer(entry.ownLayer);
        if (entry.frozen)
            setScrolling(*entry.frozen, true);
    }
    lifted_.clear();
}

} // namespace game
