/*
 * Plays the sections of the restaurants' lessons from a table, each in several manners and after a
 * restart, and checks that the kitchen is given back afterwards. Further suites stop at single
 * steps and measure when targets light up, when the finger points and when a bowl is put out. They
 * count time from waitForNewText(), the moment at which a step's text begins. The last one
 * compares the boxes of drawn objects to see that the words do not cover the wraps.
 */
#include "game/level/food/place.h"
#include "game/level/screen/game_hud.h"
#include "game/tutorials/overlay/lesson_overlay.h"
#include "support/lesson_test.h"
#include "support/seen_objects.h"

#include <numeric>

namespace test {
namespace {

using namespace game;

/// A section of a restaurant's lesson.
struct Section {
    Lesson lesson;
    /// Counted from 1.
    int level;
    // The counter at which the section begins, also preset before the level opens.
    int first;
    // One past the last step: a section from 5 to 9 has the steps 5, 6, 7 and 8 and is saved as 9
    // when it is through.
    int end;
    /// A step in its middle, and the counter with which the same level is played after a restart from there.
    int middle;
    // The same as `first` in each row but the truck's at level 5, which is left at 35 and comes
    // back at 39, its end.
    int resumed;
};

constexpr auto sections = std::to_array<Section>({
    {Lesson::truck, 1, 5, 20, 12, 5},       {Lesson::truck, 5, 31, 39, 35, 39},
    {Lesson::truck, 9, 39, 42, 40, 39},     {Lesson::truck, 14, 42, 43, 42, 42},
    {Lesson::truck, 17, 43, 44, 43, 43},    {Lesson::truck, 24, 46, 47, 46, 46},
    {Lesson::barbecue, 1, 0, 5, 3, 0},      {Lesson::barbecue, 10, 5, 9, 7, 5},
    {Lesson::iceCream, 1, 0, 10, 6, 0},     {Lesson::iceCream, 4, 10, 15, 13, 10},
    {Lesson::iceCream, 9, 15, 21, 18, 15},  {Lesson::iceCream, 15, 21, 24, 22, 21},
    {Lesson::duck, 1, 0, 10, 5, 0},         {Lesson::duck, 5, 10, 18, 14, 10},
    {Lesson::duck, 11, 18, 27, 22, 18},     {Lesson::japanese, 1, 0, 13, 7, 0},
    {Lesson::japanese, 6, 13, 16, 15, 13},  {Lesson::japanese, 11, 16, 25, 21, 16},
    {Lesson::japanese, 25, 25, 36, 32, 25}, {Lesson::thai, 1, 0, 2, 1, 0},
    {Lesson::thai, 7, 2, 10, 6, 2},         {Lesson::thai, 11, 10, 14, 12, 10},
    {Lesson::thai, 13, 14, 19, 16, 14},     {Lesson::thai, 19, 19, 26, 23, 19},
});

int restaurantOf(const Section& section) {
    return static_cast<int>(section.lesson) + 1;
}

class LevelLesson : public LessonTest, public testing::WithParamInterface<Section> {
protected:
    // `section` is declared further down, but its initializer runs before this body, so it can be
    // used here.
    LevelLesson() { playOnlyFrom(section.lesson, section.first); }

    void open() { openLevel(restaurantOf(section), section.level); }

    void expectToGetThrough(Manner manner) {
        std::vector<int> all(static_cast<std::size_t>(section.end - section.first));
        std::iota(all.begin(), all.end(), section.first);
        // A superset, because a step that was taken back is reported more than once, as after a
        // missed drop. Each step from `first` to the one before `end` still has to appear.
        EXPECT_THAT(follow(section.lesson, manner), testing::IsSupersetOf(all));
        EXPECT_EQ(savedStep(section.lesson), section.end);
        expectEverythingBack();
    }

    const Section& section = GetParam();
};

TEST_P(LevelLesson, IsReadInChineseAndLeavesALevelThatCanBePlayed) {
    open();
    expectToGetThrough(Manner::patient);
    // The lesson must leave a level that can be played to its result with money earned, not merely
    // one whose screen looks right.
    game().autoplay(400);
    EXPECT_TRUE(GameHUD::instance->isResultShown());
    EXPECT_GT(GameHUD::instance->takings(), 0);
}

TEST_P(LevelLesson, IsReadInEnglish) {
    useEnglish();
    open();
    expectToGetThrough(Manner::patient);
}

TEST_P(LevelLesson, ForgivesAMissedDropAtEveryDrag) {
    open();
    // Missed drops may repeat steps but must not change where the section ends.
    expectToGetThrough(Manner::clumsy);
}

TEST_P(LevelLesson, PutsUpWithAFidgetInAFullyUpgradedKitchen) {
    // The upgrades are bought before the level opens, so the lesson meets the upgraded kitchen
    // from its first step.
    buyEveryUpgrade();
    open();
    expectToGetThrough(Manner::fidgety);
}

TEST_P(LevelLesson, ResumesAfterARestartInItsMiddle) {
    // The earlier run stops in the middle, and the second one has nothing to go by but what that
    // run stored.
    earlierRun([this] {
        open();
        follow(section.lesson, Manner::hasty, section.middle);
    });
    open();
    waitUntil([] { return !GameHUD::isPaused(); });
    ASSERT_EQ(lessons::step(section.lesson), section.resumed);
    // A section that resumes at its first step is played again in full. The truck's at level 5
    // counts as done, so there is nothing to follow and only the kitchen's return is checked.
    if (section.resumed == section.first)
        expectToGetThrough(Manner::hasty);
    else
        expectEverythingBack();
}

INSTANTIATE_TEST_SUITE_P(, LevelLesson, testing::ValuesIn(sections), [](const auto& info) {
    return fmt::format("Restaurant{}Level{}", restaurantOf(info.param), info.param.level);
});

/// How a step comes on: some let the player read a moment before they light their targets, and some keep Pellora.
struct StepLook {
    Lesson lesson;
    int level;
    int first;
    int step;
    // In seconds from the start of the text; 0 means that the targets are lit at once.
    double lightsAfter;
    // She takes up an area of the bubble herself, so there are two areas with her and one without.
    bool withPellora;
};

class StepComingOn : public LessonTest, public testing::WithParamInterface<StepLook> {};

TEST_P(StepComingOn, LightsItsTargetsWhenThePlayerHasReadAMoment) {
    const StepLook& look = GetParam();
    playOnlyFrom(look.lesson, look.first);
    openLevel(static_cast<int>(look.lesson) + 1, look.level);
    follow(look.lesson, Manner::hasty, look.step);
    waitForNewText(look.lesson);

    EXPECT_EQ(overlayOf(look.lesson).bubble().areas().size(), look.withPellora ? 2 : 1);
    EXPECT_EQ(litObjects().empty(), look.lightsAfter > 0);
    if (look.lightsAfter > 0) {
        // Looks a tenth of a second before and after the moment: for a delay of 1 that is at 0.9,
        // still dark, and at 1.1, lit.
        wait(look.lightsAfter - 0.1);
        EXPECT_THAT(litObjects(), testing::IsEmpty());
        wait(0.2);
        EXPECT_THAT(litObjects(), testing::Not(testing::IsEmpty()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StepComingOn,
    testing::Values(StepLook{Lesson::iceCream, 15, 21, 22, 1, true}, StepLook{Lesson::thai, 11, 10, 10, 0.2, true},
                    StepLook{Lesson::thai, 11, 10, 12, 0, true}, StepLook{Lesson::thai, 13, 14, 14, 0.2, true},
                    StepLook{Lesson::thai, 13, 14, 17, 0, true}),
    [](const auto& info) {
        return fmt::format("Restaurant{}Step{}", static_cast<int>(info.param.lesson) + 1, info.param.step);
    });

/// Whether a step's finger points the way, this long after its text begins to type (or, if negative, once the text is
/// complete). The newcomer plays up to `from`, a step that ends by itself if it is not the step looked at.
struct FingerLook {
    Lesson lesson;
    int level;
    int first;
    // In the row for the duck's step 4 this is 3: follow() stops there, and the lesson moves on
    // without the player.
    int from;
    int step;
    bool english;
    double after;
    bool fingerShows;
};

class FingerOnStep : public LessonTest, public testing::WithParamInterface<FingerLook> {};

TEST_P(FingerOnStep, PointsOnlyWhereTheStepAsks) {
    const FingerLook& look = GetParam();
    playOnlyFrom(look.lesson, look.first);
    if (look.english)
        useEnglish();
    openLevel(static_cast<int>(look.lesson) + 1, look.level);
    follow(look.lesson, Manner::hasty, look.from);
    // Holds at once when `from` is the step itself.
    waitUntil([&] { return lessons::step(look.lesson) == look.step; });
    waitForNewText(look.lesson);
    if (look.after < 0) {
        // The half second after the typing gives the finger time to appear, so its absence means
        // that the step has none.
        waitUntil([&] { return !overlayOf(look.lesson).bubble().isTyping(); });
        wait(0.5);
    } else {
        wait(look.after);
        // Guards the case itself: if the text were already complete, a finger would not show that
        // the hint comes before the end of the typing.
        EXPECT_TRUE(overlayOf(look.lesson).bubble().isTyping()) << "the text is still typing";
    }
    // The step must not have ended during the wait, or the finger would be judged on another one.
    ASSERT_EQ(lessons::step(look.lesson), look.step);
    // Lit targets prove that the step has come on, so a missing finger is not just a step that is
    // still starting.
    EXPECT_THAT(litObjects(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(isShown("lesson/finger"), look.fingerShows);
}

// The duck's oven and carving board are lit without a finger, unlike the raw ducks before them; the masks' hint starts
// a second into the step, whether or not the text is through.
INSTANTIATE_TEST_SUITE_P(, FingerOnStep,
                         testing::Values(FingerLook{Lesson::duck, 1, 0, 2, 2, false, -1, true},
                                         FingerLook{Lesson::duck, 1, 0, 3, 4, false, -1, false},
                                         FingerLook{Lesson::duck, 1, 0, 5, 5, false, -1, false},
                                         FingerLook{Lesson::iceCream, 15, 21, 22, 22, true, 1.2, true}),
                         [](const auto& info) {
                             return fmt::format("Restaurant{}Step{}", static_cast<int>(info.param.lesson) + 1,
                                                info.param.step);
                         });

/// A Thai step that puts out a ready bowl of fried rice for the lesson: its level, and the step.
class ThaiReadyBowl : public LessonTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ThaiReadyBowl, ComesOutOnlyOnceTheStepLightsItsTargets) {
    const auto [level, step] = GetParam();
    // Both steps, 10 and 14, are the first of their sections, so the lesson starts right at the
    // step looked at.
    playOnlyFrom(Lesson::thai, step);
    openLevel(6, level);
    const auto hasReadyBowl = [] { return find("bowls/place0").require<Place>().item() != nullptr; };
    follow(Lesson::thai, Manner::hasty, step);
    waitForNewText(Lesson::thai);
    EXPECT_FALSE(hasReadyBowl());
    // These two steps light their targets after 0.2 seconds, as StepComingOn checks, so the two
    // looks lie before and after that moment.
    wait(0.3);
    ASSERT_THAT(litObjects(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(hasReadyBowl());
}

INSTANTIATE_TEST_SUITE_P(, ThaiReadyBowl, testing::Values(std::pair{11, 10}, std::pair{13, 14}),
                         [](const auto& info) { return fmt::format("Step{}", info.param.second); });

class DuckWrap : public LessonTest {};

TEST_F(DuckWrap, StaysInSightWhileItIsLaidOutAndWaitsForTheMeat) {
    finishTheLobbyAndTheTips();
    openLevel(4, 1);
    // The steps have to rise, because the level is opened once and follow() goes on from where the
    // last round stopped.
    for (const int step : {1, 2, 3, 5}) {
        follow(Lesson::duck, Manner::hasty, step);
        waitForNewText(Lesson::duck);
        wait(0.5);
        const std::vector<Seen> all = seenObjects();
        // Without words on the screen the loops below would compare nothing and pass.
        ASSERT_THAT(drawnUnder(all, "lesson/talk"), testing::Not(testing::IsEmpty()));
        for (const Seen& words : drawnUnder(all, "lesson/talk"))
            for (const Seen& counter : drawnUnder(all, "kitchen/wraps"))
                EXPECT_FALSE(overlap(words.box, counter.box)) << "step " << step << ": " << counter.path;
    }
}

} // namespace
} // namespace test
