#pragma once

#include "game/tutorials/lesson_component.h"
#include "support/game_test.h"

#include <set>

namespace game {
class LessonOverlay;
} // namespace game

namespace test {

/// Plays lessons with the scripted newcomer, and inspects the screen at every step. With MARMALOO_LESSON_SHOTS set in
/// the environment it also takes a picture of each. A section that is cut short fails the test, unless that was
/// expected.
class LessonTest : public GameTest, public engine::Tracked {
protected:
    enum class Manner {
        /// Reads every text to its end.
        patient,
        /// Taps every text away.
        hasty,
        /// The same, and first touches the wrong things at each step and misses each drag once.
        clumsy,
        /// Jabs at and drags about whatever is lit before doing as told.
        fidgety,
    };

    LessonTest();

    void expectToBeCutShort() { mayBeCutShort_ = true; }
    void useEnglish() { english_ = true; }
    /// Before booting: the player has signed in today.
    void skipSignIn();
    /// Before booting: the lobby lesson and both tips are over, so that a restaurant's lesson plays on its own.
    void finishTheLobbyAndTheTips();
    /// Before booting: as above, and the restaurant's lesson stands at `counter`.
    void playOnlyFrom(game::Lesson lesson, int counter);
    /// Boots and, as the game always starts in Chinese, enters the lobby anew in English if that was asked for.
    void boot();
    /// The next level is played with every item of its kitchen at the highest upgrade.
    void buyEveryUpgrade() { upgraded_ = true; }
    /// Boots and starts a level, both counted from 1, as a player who has won those before it.
    void openLevel(int restaurant, int level);
    /// Waits for a section to begin and follows it until it ends or comes to the step `stopAt`. Answers the steps seen.
    std::vector<int> follow(game::Lesson lesson, Manner manner = Manner::hasty, int stopAt = -1);
    /// The overlay is gone, and nothing is left above it.
    static void expectEverythingBack();
    static game::LessonOverlay& overlayOf(game::Lesson lesson);
    /// What shines through the mask.
    static std::vector<engine::Object*> litObjects();
    /// Until the bubble begins to type a text.
    void waitForNewText(game::Lesson lesson);
    static const char* keyOf(game::Lesson lesson);
    /// The counter as a restart would find it.
    static int savedStep(game::Lesson lesson);

private:
    void watchFrame();
    void fidget();
    void inspect();
    void photograph();
    void expectNothingBehindPellora();

    game::Lesson lesson_ = game::Lesson::lobby;
    std::vector<int> seen_;
    int framesOnShow_ = 0;
    bool inspected_ = false;
    bool mayBeCutShort_ = false;
    bool english_ = false;
    bool upgraded_ = false;
    std::set<std::string> covered_;
};

} // namespace test
