/*
 * Turns queued presses, moves and releases into gestures. A point is tested against the touchable
 * objects from the front, and the hit object becomes the head of the hover chain. A press goes to
 * the nearest object from the hit upwards that handles a press gesture, and that object keeps it
 * until the release or until a scroll view takes over. Handlers run in the middle of these steps
 * and may destroy objects, so targets are held in handles and state is updated before gestures are
 * sent.
 */
#include "engine/objects/pointer.h"

#include "engine/objects/placed.h"
#include "engine/runtime.h"
#include "engine/widgets/scroll_view.h"

#include <ranges>

namespace engine {

namespace {

/// How far a finger may slip and still be tapping.
constexpr float dragThreshold = 10;

bool takesPresses(const Object& object) {
    return object.handles(Gesture::down) || object.handles(Gesture::drag) || object.handles(Gesture::up) ||
           object.handles(Gesture::click);
}

Object* pressTarget(Object* hit) {
    while (hit && !takesPresses(*hit))
        hit = hit->parent();
    return hit;
}

void send(Object* target, Gesture gesture) {
    // A release always arrives, so that nothing is left believing that it is held.
    if (target && target->handles(gesture) && (target->interactable() || gesture == Gesture::up))
        target->on(gesture).raise();
}

Object* topmostAt(const std::vector<Placed>& touchable, Vec2 point) {
    // The list runs from back to front, so it is searched in reverse. An object scaled to zero has
    // no inverse transform and is passed over.
    for (const Placed& placed : std::views::reverse(touchable))
        if (placed.clip.contains(point) && placed.transform.determinant() != 0 &&
            placed.object->hitAreaContains(placed.transform.inverse()(point)))
            return placed.object;
    return nullptr;
}

} // namespace

void PointerInput::dispatch() {
    // With no input in this round, a finger that is down is tested again where it rests, because
    // objects may have moved, appeared or gone beneath it.
    const bool still = queued_.empty();
    // The queue is emptied before any handler runs, so input queued by a handler waits for the
    // next dispatch.
    for (const auto& [action, point] : std::exchange(queued_, {})) {
        switch (action) {
        case Action::press: press(point); break;
        case Action::move: move(point); break;
        case Action::release: release(true); break;
        }
    }
    if (still && down_)
        hover(Pointer::hitAt(position_));
}

void PointerInput::press(Vec2 point) {
    // A press that arrives while the last one is still held ends that one first, with an up but no
    // click.
    release(false);
    ++activity_;
    down_ = true;
    dragged_ = false;
    position_ = pressedAt_ = point;
    const Handle<Object> hit = Pointer::hitAt(point);
    hover(hit);
    pressed_ = pressTarget(hit);
    send(pressed_, Gesture::down);
}

void PointerInput::move(Vec2 point) {
    if (!down_)
        return;
    ++activity_;
    position_ = point;
    hover(Pointer::hitAt(point));
    // The distance is measured from where the press began, and once passed the threshold stays
    // passed. From (0, 0), a move to (6, 8) is exactly 10 and still a tap, while (6, 9) is a drag.
    if (!dragged_ && (point - pressedAt_).length() > dragThreshold) {
        dragged_ = true;
        handOverToScrollView();
    }
    if (pressed_ && pressed_->shown())
        send(pressed_, Gesture::drag);
}

// Lets a list be scrolled by a finger that landed on a button in it. If the pressed object ignores
// drags, it gets its up, and the nearest scroll view above gets a down and all later drags. The
// button can no longer be clicked by this press. If that nearest view is disabled, the press stays
// where it is.
void PointerInput::handOverToScrollView() {
    if (!pressed_ || pressed_->handles(Gesture::drag))
        return;
    const auto* view = pressed_->getAbove<ScrollView>();
    if (!view || !view->enabled() || &view->object() == pressed_)
        return;
    send(std::exchange(pressed_, &view->object()), Gesture::up);
    send(pressed_, Gesture::down);
}

void PointerInput::release(bool mayClick) {
    // Makes a release without a press do nothing, so press() and cancel() may call this at any
    // time.
    if (!std::exchange(down_, false))
        return;
    ++activity_;
    hover(Pointer::hitAt(position_));
    const Handle<Object> target = std::exchange(pressed_, nullptr);
    const Object* over = Pointer::over();
    // A tap counts even if the squashed button has shrunk from under it, but not if something has covered it since.
    const bool onTarget = target && ((over && over->isWithin(*target)) || (!dragged_ && Pointer::reach(*target)));
    // Whether the finger is on the target was settled above, before this handler can move or
    // resize anything. The handler may also destroy or hide the target, hence the second check
    // before the click.
    send(target, Gesture::up);
    if (mayClick && onTarget && target && target->shown())
        send(target, Gesture::click);
    hover(nullptr);
}

// Compares the old chain of object and ancestors with the new one. Sliding from a/b to a/c sends
// exit to b and enter to c, but nothing to a, which is in both. Exits come before enters, and
// hovered_ is already new when the handlers run.
void PointerInput::hover(Object* over) {
    std::vector<Handle<Object>> chain;
    for (; over; over = over->parent())
        chain.emplace_back(over);
    const auto before = std::exchange(hovered_, chain);
    const auto lacks = [](const std::vector<Handle<Object>>& list, const Object* object) {
        return std::ranges::find(list, object, &Handle<Object>::get) == list.end();
    };
    for (Object* object : before)
        if (lacks(chain, object))
            send(object, Gesture::exit);
    for (Object* object : chain)
        if (lacks(before, object))
            send(object, Gesture::enter);
}

Vec2 Pointer::position() {
    return runtime().pointer.position_;
}

bool Pointer::isDown() {
    return runtime().pointer.down_;
}

Object* Pointer::over() {
    const auto& hovered = runtime().pointer.hovered_;
    return hovered.empty() ? nullptr : hovered.front().get();
}

Object* Pointer::pressed() {
    return runtime().pointer.pressed_;
}

unsigned Pointer::activity() {
    return runtime().pointer.activity_;
}

Object* Pointer::hitAt(Vec2 point) {
    return topmostAt(touchableOrder(), point);
}

std::optional<Vec2> Pointer::reach(const Object& object) {
    const bool pressable = takesPresses(object);
    if (!object.shown() || !object.interactable() ||
        !(pressable || object.hitEnabled() || object.handles(Gesture::enter)))
        return std::nullopt;
    const std::vector<Placed> touchable = touchableOrder();
    const auto reaches = [&](Vec2 point) {
        // For an object that takes presses, a hit counts only if the press would climb to that
        // very object, so a child with its own handlers blocks it.
        Object* hit = topmostAt(touchable, point);
        return pressable ? pressTarget(hit) == &object : hit && hit->isWithin(object);
    };
    // The centre is tried first, then points towards the edges: up to 25 for each touchable area
    // in the object, cut to its clip.
    constexpr std::array shares{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    for (const Placed& placed : touchable) {
        if (!placed.object->isWithin(object))
            continue;
        const Rect box = placed.transform.bounds(placed.object->hitBounds()).intersection(placed.clip);
        for (const float y : shares)
            for (const float x : shares)
                if (!box.empty() && reaches(box.at({x, y})))
                    return box.at({x, y});
    }
    return std::nullopt;
}

} // namespace engine
