#pragma once

#include "player/hand.h"
#include "player/newcomer.h"
#include "player/recipes.h"

namespace player {

/// Plays the level that is loaded. It reads the game's state, but acts only through the pointer.
class TestPlayer {
public:
    /// `step` runs one frame of the game. A slower player hesitates for some seconds after every move.
    TestPlayer(engine::Engine& engine, std::function<void()> step, float hesitation = 0)
        : hand_(engine, std::move(step)), hesitation_(hesitation) {}

    /// Plays until the time is over or the level's end panel is up. A move that has begun is finished.
    void play(double seconds);

private:
    void takeTurn(const Recipes& recipes);
    void declineOffer();

    Hand hand_;
    float hesitation_;
    Newcomer newcomer_{hand_};
};

} // namespace player
