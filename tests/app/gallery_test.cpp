/*
 * Drives the Gallery scene with taps and drags as a player would, and then has one run of the game
 * leave saved values for the next.
 */
#include "support/game_test.h"

namespace game {
namespace {

using GalleryTest = test::GameTest;

TEST_F(GalleryTest, EveryControlAnswersThePointer) {
    bootScene("Gallery");
    wait(1);
    shot("gallery");

    int clicks = 0;
    Object& button = find("controls/button");
    button.require<Button>().clicked().add(&button, [&] { ++clicks; });
    tap(withText("开始"));
    EXPECT_EQ(clicks, 1);

    tap("switch");
    EXPECT_TRUE(isShown("switch/on"));

    drag(pointOn(find("slider")), find("slider").worldPosition() - Vec2{400, 0});
    EXPECT_EQ(find("slider").require<Slider>().value(), 0);

    const Rect window = find("window").worldTransform().bounds(find("window").rect());
    EXPECT_FALSE(window.contains(find("card12").worldPosition()));
    // Card 12 starts outside the window, so only a list that follows the upward drag can bring it
    // in.
    drag(window.centre(), window.centre() + Vec2{0, 200});
    wait(1);
    EXPECT_TRUE(window.contains(find("card12").worldPosition()));
}

TEST_F(GalleryTest, ARestartFindsWhatAnEarlierRunSaved) {
    preset("visits", 1);
    preset("unknown", "kept");
    earlierRun([&] {
        bootScene("Gallery");
        // The count goes up in the background event, not at boot, so the 2 expected below is the
        // preset 1 plus one such event.
        App::background().add(&Scenes::root(), [] {
            Prefs::setInt("visits", Prefs::getInt("visits") + 1);
            Prefs::flush();
        });
    });
    bootScene("Gallery");
    EXPECT_EQ(Prefs::getInt("visits"), 2);
    EXPECT_EQ(Prefs::getString("unknown"), "kept");
}

} // namespace
} // namespace game
