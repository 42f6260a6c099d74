#pragma once

#include "player/move.h"

namespace engine {
class Engine;
}

namespace player {

/// The test player's one hand, which works the pointer at a person's pace.
class Hand {
public:
    /// `step` runs one frame of the game.
    Hand(engine::Engine& engine, std::function<void()> step) : engine_(engine), step_(std::move(step)) {}

    /// Makes the move and lets its time pass. False, at once, when the pointer cannot reach its beginning.
    bool make(const Move& move);
    void tap(engine::Vec2 point);
    /// Drags between two points, and stays at the second until `holdUntil`, if there is one, says so.
    void drag(engine::Vec2 start, engine::Vec2 end, const std::function<bool()>& holdUntil = {});
    void rest(float seconds);

    /// The seconds that have passed in its moves and rests.
    double secondsSpent() const;

private:
    void dragTo(engine::Vec2 start, const engine::Handle<Object>& target, const std::function<bool()>& holdUntil);
    void slideAndRelease(engine::Vec2 start, engine::Vec2 end, const std::function<bool()>& holdUntil);
    void step();

    engine::Engine& engine_;
    std::function<void()> step_;
    std::int64_t frames_ = 0;
};

} // namespace player
