#pragma once

#include "player/hand.h"

namespace player {

/// Someone who does anything at all, in any order and at any speed. The same seed does the same things.
class RandomPlayer {
public:
    /// `step` runs one frame of the game.
    RandomPlayer(engine::Engine& engine, std::function<void()> step, std::uint64_t seed);

    void play(double seconds);
    /// Tries to get to the lobby's map with nothing in front of it, and says whether it did.
    bool goHome();

private:
    using Filter = bool (*)(const Object&);

    void doAnything();
    void tapSomething();
    void dragSomething();
    void keepFingerDown();
    void pressBack();
    void changeFocus();
    void callFromHost();
    void pause();
    void playProperly();
    void stepTowardsHome();

    /// Where the pointer reaches one of the objects that pass the filter.
    std::optional<engine::Vec2> pointOnSome(Filter wanted);
    /// Usually on something that answers, sometimes anywhere.
    engine::Vec2 somePoint();
    void tap(engine::Vec2 point);
    void frames(int most);
    bool oneIn(int count) { return chance_.range(0, count) == 0; }

    engine::Engine& engine_;
    std::function<void()> step_;
    engine::RandomStream chance_;
};

} // namespace player
