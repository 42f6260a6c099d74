/*
 * Starts the game's state with preset counters or switches and checks which step each lesson takes
 * up.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/tutorials/lesson_component.h"
#include "support/state_test.h"

namespace game {
namespace {

using LessonHooksTest = test::StateTest;

TEST_F(LessonHooksTest, TheStoreResumesTheSecondLevelsStepAndKeepsTheOtherCounters) {
    preset("guideIndex", 24);
    preset("guide4Index", 10);
    start();

    // 24 is taken back to 23, while the duck lesson's counter stays at 10.
    EXPECT_EQ(GuideManange::guideIndex, 23);
    EXPECT_EQ(lessons::step(Lesson::duck), 10);
}

TEST_F(LessonHooksTest, SwitchesFinishTheFirstLessonOrAllOfThem) {
    earlierRun([&] {
        set("isSkipGuide1", "true");
        start();
        EXPECT_EQ(GuideManange::guideIndex, GuideManange::finished);
        // Skipping the first lesson leaves the second restaurant's at its start.
        EXPECT_EQ(GuideManange::guide2Index, 0);
    });
    set("isShowGuide", "false");
    start();

    EXPECT_EQ(GuideManange::guideGoldIndex, GuideManange::finished);
    // The counters are finished in memory only; nothing is stored under the key.
    EXPECT_FALSE(Prefs::has("guideIndex")) << "switching lessons off must not finish them for good";
}

} // namespace
} // namespace game
