/*
 * Flattens the tree under the stage's root into a list from back to front. Each parent is placed
 * before its children, so that they can take over its transform, clip, tint, grey and layer. A
 * sort by layer then has the last word.
 */
#include "engine/objects/placed.h"

#include "engine/runtime.h"

namespace engine {

namespace {

template <class Filter>
void collect(const Placed& parent, const Filter& wanted, std::vector<Placed>& into) {
    for (int i = 0; i < parent.object->childCount(); ++i) {
        Object& child = parent.object->child(i);
        // An inactive child drops out with its whole subtree. An unwanted one is still placed if
        // it has children, since they build on its transform and clip.
        if (!child.active() || (!wanted(child) && child.childCount() == 0))
            continue;
        const Placed placed = parent.place(child);
        if (wanted(child))
            into.push_back(placed);
        collect(placed, wanted, into);
    }
}

template <class Filter>
std::vector<Placed> inOrder(const Filter& wanted) {
    Placed root;
    root.object = &runtime().stage.root();
    std::vector<Placed> order;
    collect(root, wanted, order);
    // The sort must be stable: objects on one layer keep the order of the tree.
    std::ranges::stable_sort(order, {}, &Placed::layer);
    return order;
}

} // namespace

Placed Placed::place(Object& child) const {
    Placed placed{&child, transform * child.posedTransform(), clip, tint * child.tint(), grey || child.grey(), layer};
    placed.tint.a *= child.pose().opacity;
    if (const auto layer = child.layer()) {
        placed.layer = *layer;
        // An object with its own layer escapes the clips of its ancestors.
        placed.clip = canvasRect;
    } else if (object->clips()) {
        placed.clip = clip.intersection(transform.bounds(object->rect()));
    }
    return placed;
}

std::vector<Placed> drawingOrder() {
    return inOrder([](const Object&) { return true; });
}

std::vector<Placed> touchableOrder() {
    return inOrder([](const Object& object) { return object.hitEnabled(); });
}

} // namespace engine
