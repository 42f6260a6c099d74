/*
 * Moves the content with the pointer, lets it glide on after a flick, and pulls it back when it
 * uncovers the window. grab notes where the drag starts, animate turns pointer movement into
 * scrolling and a velocity, and layOut corrects the position. Everything is measured in the space
 * of the content's parent, where the content's position is kept.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/objects/pointer.h"
#include "engine/scenes/schema.h"

namespace engine {

namespace {

/// The share of its speed that a flicked list keeps from one frame to the next.
constexpr float glide = 0.95F;
constexpr float slowestGlide = 0.2F;

Rect boxInParent(const Object& object) {
    return Affine::of(object.localPosition(), object.angle(), object.scale()).bounds(object.rect());
}

} // namespace

void ScrollView::describe(Schema& schema) {
    schema.field("content", content_);
    if (const auto value = schema.take("direction", false)) {
        // Used as a mask in scrollBy: a 0 keeps the content still along that axis.
        constexpr std::array<Vec2, 3> freedoms{{{0, 1}, {1, 0}, {1, 1}}};
        freedom_ = freedoms.at(static_cast<std::size_t>(value->choice({"vertical", "horizontal", "both"})));
    }
}

void ScrollView::built() {
    object().setClips(true);
    object().setHitEnabled(true);
    object().on(Gesture::down).add(this, &ScrollView::grab);
    object().on(Gesture::up).add(this, &ScrollView::letGo);
}

void ScrollView::grab() {
    // A press stops a running glide. The pointer is noted now so that the first animate does not
    // jump.
    held_ = enabled();
    velocity_ = {};
    lastPointer_ = pointerInContentSpace();
}

void ScrollView::animate() {
    if (held_) {
        const Vec2 pointer = pointerInContentSpace();
        const Vec2 moved = pointer - std::exchange(lastPointer_, pointer);
        // Blending in earlier frames keeps one odd movement just before release from deciding the
        // flick.
        velocity_ = mix(velocity_, moved, 0.4F);
        scrollBy(moved);
    } else if (velocity_.length() > slowestGlide) {
        // The velocity is per frame: a flick at 20 glides for about 90 frames before it falls to
        // slowestGlide.
        velocity_ = velocity_ * glide;
        scrollBy(velocity_);
    }
}

void ScrollView::layOut() {
    const Rect window = windowInContentSpace();
    const Rect box = boxInParent(*content_);
    // The left and top edges have the last word, which settles content that is smaller than the window.
    const Vec2 back{std::min(std::max(0.0F, window.max.x - box.max.x), window.min.x - box.min.x),
                    std::max(std::min(0.0F, window.min.y - box.min.y), window.max.y - box.max.y)};
    scrollBy(back);
    // Meeting an edge ends the glide along that axis only.
    if (!held_)
        velocity_ = velocity_ * Vec2{back.x == 0 ? 1.0F : 0.0F, back.y == 0 ? 1.0F : 0.0F};
}

void ScrollView::onHide() {
    held_ = false;
    stopMoving();
}

Vec2 ScrollView::pointerInContentSpace() const {
    return content_->parent()->worldTransform().inverse()(Pointer::position());
}

Rect ScrollView::windowInContentSpace() const {
    // The parent's space is then this object's own, so the rectangle needs no conversion.
    if (content_->parent() == &object())
        return object().rect();
    return (content_->parent()->worldTransform().inverse() * object().worldTransform()).bounds(object().rect());
}

void ScrollView::scrollBy(Vec2 offset) {
    content_->setPosition(content_->position() + offset * freedom_);
}

} // namespace engine
