#include "game/foundation/lessons/guide_manange.h"
#include "game/tutorials/lesson_component.h"
#include "support/state_test.h"

namespace game {
namespace {

/// A lesson without an overlay, which only moves its counter.
class CountingLesson : public LessonComponent {
public:
    using LessonComponent::play;
    using LessonComponent::target;

    void beginSection(Lesson /*lesson*/) override { GuideManange::isDoGuide = true; }
    void nextStep(Lesson lesson) override { ++GuideManange::counterOf(lesson); }
    void backStep(Lesson lesson) override { --GuideManange::counterOf(lesson); }
};

class LessonHooksTest : public test::StateTest {
protected:
    static CountingLesson& load(Lesson lesson) {
        auto& component = Scenes::root().addChild("lesson").add<CountingLesson>();
        component.play(lesson);
        return component;
    }
};

TEST_F(LessonHooksTest, TheStoreResumesTheSecondLevelsStepAndKeepsTheOtherCounters) {
    preset("guideIndex", 24);
    preset("guide4Index", 10);
    start();

    EXPECT_EQ(GuideManange::guideIndex, 23);
    EXPECT_EQ(lessons::step(Lesson::duck), 10);
}

TEST_F(LessonHooksTest, SwitchesFinishTheFirstLessonOrAllOfThem) {
    earlierRun([&] {
        set("isSkipGuide1", "true");
        start();
        EXPECT_EQ(GuideManange::guideIndex, GuideManange::finished);
        EXPECT_EQ(GuideManange::guide2Index, 0);
    });
    set("isShowGuide", "false");
    start();

    EXPECT_EQ(GuideManange::guideGoldIndex, GuideManange::finished);
    EXPECT_FALSE(Prefs::has("guideIndex")) << "switching lessons off must not finish them for good";
}

TEST_F(LessonHooksTest, AHookActsOnlyOnARunningLessonOfTheSelectedRestaurantAtItsStep) {
    start();
    CountingLesson& duck = load(Lesson::duck);
    EXPECT_FALSE(lessons::next(Lesson::duck, {0}));
    GuideManange::isDoGuide = true;
    EXPECT_FALSE(lessons::next(Lesson::duck, {0}));
    GameBean::select_chapter = 3;
    EXPECT_FALSE(lessons::next(Lesson::duck, {1, 2}, LessonTarget::noodleBowl, duck.object()));

    EXPECT_TRUE(lessons::next(Lesson::duck, {0, 1}, LessonTarget::wrapBox, duck.object()));
    lessons::next(Lesson::duck);
    lessons::back(Lesson::duck, {1});
    lessons::back(Lesson::duck, {2});

    EXPECT_EQ(GuideManange::guide4Index, 1);
    EXPECT_EQ(duck.target(LessonTarget::wrapBox), &duck.object());
    EXPECT_EQ(duck.target(LessonTarget::noodleBowl), nullptr);
}

} // namespace
} // namespace game
