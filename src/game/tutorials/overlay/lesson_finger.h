#pragma once

#include "game/prelude.h"

namespace game {

/// The pointing finger, whose object's position is its tip. It taps on a thing, or slides from it to another for ever.
class LessonFinger : public Component {
public:
    void describe(Schema& schema) override;

    /// Hides it and chooses what it will point at. With a `destination` it will show a drag.
    void aim(Object* target, const Object* destination, bool mirrored);
    /// Shows it, if it has been aimed; it may be shown already. `holding` says not to let go at the destination.
    void show(bool holding);
    /// The room that it needs along its whole way.
    std::vector<Rect> areas() const;

private:
    void update() override;
    void onHide() override { hint_.kill(); }

    Handle<Animator> anim_finger;
    Handle<Object> target_;
    /// Where the target lay when the finger was aimed: the hint goes on from there while the target is carried.
    Vec2 vec_start;
    std::optional<Vec2> end_;
    Tween hint_;
};

} // namespace game
