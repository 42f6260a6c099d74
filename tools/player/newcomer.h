#pragma once

#include "player/hand.h"

#include <string>

namespace player {

/// What the screen tells the player to do.
struct Cue {
    enum class Kind {
        /// No lesson is up, or it leaves the player to play.
        none,
        wait,
        /// A tap on a text, or on a pop-up that is in the way.
        dismiss,
        tap,
        drag,
    };

    Kind kind = Kind::none;
    engine::Vec2 from{};
    engine::Vec2 to{};
};

/// Someone who has never played: follows a lesson by what the screen shows and knows nothing of its steps.
class Newcomer {
public:
    explicit Newcomer(Hand& hand) : hand_(hand) {}

    /// Watching where a drag hint leads takes up to two seconds of the game.
    Cue look();
    void follow(const Cue& cue);
    /// Looks and follows. False, with no time spent, when no lesson asks for anything.
    bool takeTurn();

private:
    Cue readLesson();
    Cue readText(const engine::Object& words);
    Cue watchHint();

    Hand& hand_;
    std::string lastText_;
};

} // namespace player
