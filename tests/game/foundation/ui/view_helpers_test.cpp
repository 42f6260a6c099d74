/*
 * Checks small view components and helpers on one scene, and the countdown and curve maths without
 * a scene. The scene cases act on named objects and then advance time with step or wait, because
 * counts, scrolling and expiry show their results only as time passes. A language change is a
 * write to one static setting followed by updateUI.
 */
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/bezier.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/language_extensions.h"
#include "game/foundation/ui/my_tools.h"
#include "support/game_test.h"

namespace game {
namespace {

class ViewHelpers : public test::GameTest {
protected:
    static void switchTo(Language language) {
        GameBean::gameLanguage = language;
        InterfaceHub::updateUI();
    }
    static std::string pictureOf(std::string_view path) { return find(path).require<Image>().shownSprite()->name; }
};

TEST_F(ViewHelpers, TextsPicturesAndRigsFollowTheLanguage) {
    bootScene("ViewHelpers");
    EXPECT_EQ(textOf("greeting"), "你好");

    switchTo(Language::english);
    step();
    EXPECT_EQ(textOf("greeting"), "Hello");
    EXPECT_EQ(pictureOf("picture"), "ui/gift");
    EXPECT_EQ(find("picture").size(), (Vec2{96, 96}));
    EXPECT_EQ(pictureOf("rig/sign"), "ui/gem");
    // The label of a pattern keeps its text; the translated form comes from getStr, for the caller
    // to fill in.
    EXPECT_EQ(textOf("pattern"), "第x关");
    EXPECT_EQ(find("pattern").require<MyTextLanguageExtension>().getStr(), "Level x");

    // With the picture gone, updateUI still has to reach the greeting.
    find("picture").destroyNow();
    switchTo(Language::chinese);
    EXPECT_EQ(textOf("greeting"), "你好");
    // changeLanguage flips this one label, and the last check shows that the game-wide setting
    // stays Chinese.
    find("greeting").require<MyTextLanguageExtension>().changeLanguage();
    EXPECT_EQ(textOf("greeting"), "Hello");
    EXPECT_FALSE(GameBean::isEnglish());
}

TEST_F(ViewHelpers, ACountWaitsOutItsDelayAndEndsExactly) {
    bootScene("ViewHelpers");
    MyTools::GlideTextNumberDelay_StrRight(find("number").require<Label>(), 0, 120, 1, 0.6F, "/300", Ease::outExpo);
    // The count starts after 0.6 s and runs for 1 s. At 0.5 s the scene's own text still stands,
    // and at 1.7 s, just past the end at 1.6 s, the number must be exactly 120.
    wait(0.5);
    EXPECT_EQ(textOf("number"), "untouched");
    wait(1.2);
    EXPECT_EQ(textOf("number"), "120/300");
}

TEST_F(ViewHelpers, CentringBringsAnItemToTheMiddleOfItsList) {
    bootScene("ViewHelpers");
    MyTools::CenterToSelected(find("item"), find("list").require<ScrollView>());
    wait(5.1);
    EXPECT_NEAR((find("item").worldPosition() - find("list").worldPosition()).length(), 0, 0.1);
}

TEST_F(ViewHelpers, TimedPiecesGoAway) {
    bootScene("ViewHelpers");
    const Handle<Object> notice = find("notice");
    const Handle<Object> effect = find("effect");
    const Handle<Object> hiddenEffect = find("hiddenEffect");
    hiddenEffect->hide();
    wait(1);
    EXPECT_FALSE(hiddenEffect);
    EXPECT_TRUE(effect && notice->shown());
    wait(1.1);
    EXPECT_FALSE(effect || notice->shown());
    notice->show();
    // The notice hides itself once. Shown again, it outlasts the 2.1 s that hid it the first time.
    wait(3);
    EXPECT_TRUE(notice->shown());
}

TEST_F(ViewHelpers, OnlyAVeryWideScreenShrinksAnObject) {
    earlierRun([this] {
        bootScene("ViewHelpers");
        EXPECT_FLOAT_EQ(find("shrinking").scale().x, 1);
    });
    machine.screenSize = {1900, 1000};
    bootScene("ViewHelpers");
    EXPECT_FLOAT_EQ(find("shrinking").scale().x, 0.8F);
}

TEST_F(ViewHelpers, TheLogWatcherQuitsOnAnErrorButNotOnAWarning) {
    useHost();
    bootScene("ViewHelpers");
    Scenes::root().find("watcher")->show();
    Log::warning("only a warning");
    EXPECT_FALSE(game().engine().quitRequested());
    Log::error("a real fault");
    EXPECT_TRUE(game().engine().quitRequested());
    expectError("a real fault");
}

TEST(CountdownText, PadsCarriesAndStopsAtZero) {
    // 3723.9 s is 1 h, 2 min and 3.9 s, and the fraction is dropped, not rounded. Hours run on
    // past 24, and in the form without hours 62 minutes stay 62.
    EXPECT_EQ(hoursMinutesSeconds(TimeSpan::fromSeconds(3723.9)), "01:02:03");
    EXPECT_EQ(hoursMinutesSeconds(TimeSpan::fromHours(49)), "49:00:00");
    EXPECT_EQ(hoursMinutesSeconds(TimeSpan::fromHours(125) + TimeSpan::fromMinutes(3)), "125:03:00");
    EXPECT_EQ(hoursMinutesSeconds(TimeSpan::fromSeconds(-5)), "00:00:00");
    EXPECT_EQ(minutesSeconds(TimeSpan::fromSeconds(3723)), "62:03");
}

TEST(Bezier, ControlPointsAreOffsetsFromTheEnds) {
    // The inner points are (10, 0) + (0, 80) = (10, 80) and (110, 0) + (0, 80) = (110, 80).
    // Halfway, x is (10 + 3 * 10 + 3 * 110 + 110) / 8 = 60 and y is (3 * 80 + 3 * 80) / 8 = 60.
    const Bezier curve{{10, 0}, {0, 80}, {0, 80}, {110, 0}};
    EXPECT_EQ(curve.GetPointAtTime(0), (Vec2{10, 0}));
    EXPECT_EQ(curve.GetPointAtTime(0.5F), (Vec2{60, 60}));
    EXPECT_EQ(curve.GetPointAtTime(1), (Vec2{110, 0}));
}

} // namespace
} // namespace game
