#pragma once

#include "engine/animation/ease.h"
#include "engine/objects/object.h"

namespace engine {

class Graphic;
class Image;
struct TweenState;

enum class Loop { restart, yoyo };

/// A change over game time. It begins by itself, from the value that it finds after its delay, goes on while its
/// object is hidden, and dies with it. This class only refers to it: an empty or stale one is harmless.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    /// The anchored position.
    static Tween move(Object& target, Vec2 to, float seconds);
    static Tween moveLocal(Object& target, Vec2 to, float seconds);
    static Tween moveWorld(Object& target, Vec2 to, float seconds);
    static Tween scale(Object& target, Vec2 to, float seconds);
    static Tween scale(Object& target, float to, float seconds) { return scale(target, Vec2{to, to}, seconds); }
    static Tween rotate(Object& target, float toDegrees, float seconds);
    /// The object with its descendants.
    static Tween fade(Object& target, float to, float seconds);
    static Tween fade(Graphic& target, float to, float seconds);
    static Tween color(Graphic& target, Color to, float seconds);
    static Tween fill(Image& target, float to, float seconds);
    static Tween value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween count(Component& owner, int from, int to, float seconds, std::function<void(int)> apply);
    static Tween after(Component& owner, float seconds, std::function<void()> call);
    /// An empty sequence, to be filled with append(), join(), wait() and call().
    static Tween sequence(Component& owner);

    // Every tween of an object, its graphic and its components.
    static void killAll(const Object& target);
    static void pauseAll(const Object& target);
    static void resumeAll(const Object& target);

    /// The default is outQuad.
    Tween ease(Ease ease);
    Tween delay(float seconds);
    /// How often it runs in all. A sequence always restarts.
    Tween loops(int count, Loop loop = Loop::restart);
    /// The call is dropped if the receiver is gone by then.
    Tween onComplete(const Tracked* receiver, std::function<void()> call);

    /// After everything so far.
    Tween append(const Tween& next);
    /// Together with the last one appended.
    Tween join(const Tween& next);
    Tween wait(float seconds);
    Tween call(std::function<void()> call);

    bool running() const;
    void pause();
    void resume();
    /// Stops where it is, without its completion.
    void kill();
    /// Jumps to its end and runs its completion.
    void complete();

private:
    friend class Tweens;
    std::weak_ptr<TweenState> state_;
};

} // namespace engine
