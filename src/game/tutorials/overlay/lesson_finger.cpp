/*
 * Points a hand at one object, or slides it towards a second, and reports the room this takes.
 * aim() comes first: it hides the hand, which ends a running slide, and stores the points that
 * show() and areas() use. While a tap is shown, update() follows its target.
 */
#include "game/tutorials/overlay/lesson_finger.h"

#include "game/tutorials/overlay/spotlight.h"

namespace game {
namespace {

const Registered<LessonFinger> registered{"LessonFinger"};

constexpr float hintSeconds = 2;
/// The hand around its tip, with room for its motion.
constexpr Rect handArea{{-36, -124}, {104, 30}};
constexpr int areasAlongHint = 8;

} // namespace

void LessonFinger::describe(Schema& schema) {
    schema.field("anim_finger", anim_finger);
}

void LessonFinger::aim(Object* target, const Object* destination, bool mirrored) {
    object().hide();
    target_ = target;
    if (target == nullptr)
        return;
    vec_start = boundsOf(*target).centre();
    end_ = destination != nullptr ? std::optional{boundsOf(*destination).centre()} : std::nullopt;

    // The hand hangs below its tip and to the right, unless that is off the screen.
    const Vec2 end = end_.value_or(vec_start);
    const bool fitsRight = std::max(vec_start.x, end.x) + handArea.max.x <= canvasRect.max.x;
    const bool fitsBelow = std::min(vec_start.y, end.y) + handArea.min.y >= canvasRect.min.y;
    // A scale of -1 flips the hand about its tip: a reach of -36 to 104 across becomes -104 to 36.
    object().setScale({mirrored || !fitsRight ? -1.0F : 1.0F, fitsBelow ? 1.0F : -1.0F});
}

void LessonFinger::show(bool holding) {
    if (!target_)
        return;
    // A repeated call while the hand is shown skips this, so the slide runs on and only the clip
    // may change.
    if (!object().active()) {
        object().show();
        object().setWorldPosition(vec_start);
        if (end_)
            hint_ = Tween::moveWorld(object(), *end_, hintSeconds).ease(Ease::inOutSine).loops(Tween::forever);
    }
    const char* slide = holding ? "hold" : "drag";
    if (const char* clip = end_ ? slide : "tap"; anim_finger->clip() != clip)
        anim_finger->play(clip);
}

void LessonFinger::update() {
    if (target_ && !end_)
        object().setWorldPosition(boundsOf(*target_).centre());
}

std::vector<Rect> LessonFinger::areas() const {
    std::vector<Rect> areas;
    // Nine samples, from 0/8 at the start to 8/8 at the end; a tap gives nine equal rectangles,
    // and no target gives none.
    for (int i = 0; target_ && i <= areasAlongHint; ++i) {
        const Vec2 tip = mix(vec_start, end_.value_or(vec_start), static_cast<float>(i) / areasAlongHint);
        areas.push_back(Affine::of(tip, 0, object().scale()).bounds(handArea));
    }
    return areas;
}

} // namespace game
