/*
 * Checks what runs from the start of the game on: the game clock, the count of login days and
 * hours played, the advert after idling, and the picture of the start screen. Time is driven by
 * hand, through the device's or host's clock, wait(), step() and the time scale. Several tests
 * chain whole runs with earlierRun(), where each run finds the save of the one before.
 */
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/tasks/task_shop.h"
#include "support/state_test.h"

namespace game {
namespace {

using testing::IsEmpty;

class StartUpTest : public test::StateTest {
protected:
    // Set in the constructor, so it holds before the first boot of any test here.
    StartUpTest() { set("isShowGuide", "false"); }

    static int achieved(std::string_view key) { return TaskShop::taskAchievementBeanList.at(key).value; }

    // Plays one complete run at the given time and leaves its save behind, so the expected count
    // depends on the calls made before it.
    void expectLoginDaysOn(std::string_view time, int days) {
        setDeviceTime(time);
        earlierRun([&] {
            boot();
            wait(1.5);
            EXPECT_EQ(achieved("task_81"), days) << time;
        });
    }

    void expectMotto(const std::string& locale, const std::string& picture) {
        machine.locale = locale;
        earlierRun([&] {
            bootScene("Start");
            EXPECT_EQ(find("motto").require<Image>().sprite()->name, picture) << locale;
        });
    }
};

TEST_F(StartUpTest, ReachesTheLobbyWithoutAHostOnTheDeviceClock) {
    boot();

    EXPECT_THAT(game().happenings().calls, IsEmpty());
    EXPECT_FALSE(FrameworkInit::isAdMode);
    // The game clock moves on in whole seconds, so it may trail the device by about one.
    EXPECT_NEAR((DateTime::now() - FrameworkInit::nowTime).totalSeconds(), 0, 1.2);
    EXPECT_TRUE(FrameworkInit::instance);
}

TEST_F(StartUpTest, TheGameClockFollowsGameTimeAndIsSetAgainOnFocus) {
    setHostTime("2021-06-05T12:00:00");
    start();
    wait(10.5);
    // With the scale at 0 game time stands still, so 300 more steps leave the clock at the ten
    // whole seconds of the 10.5 waited.
    Time::setScale(0);
    step(300);
    EXPECT_EQ(FrameworkInit::nowTime.toString(), "2021-06-05 12:00:10");

    setHostTime("2021-06-06T08:00:00");
    // The new host time is taken over only when focus returns, not when it is set.
    setFocus(false);
    setFocus(true);
    EXPECT_NEAR((FrameworkInit::nowTime - timeAt("2021-06-06T08:00:00")).totalSeconds(), 0, 1);
}

TEST_F(StartUpTest, LoginDaysCountUpUntilADayIsMissed) {
    expectLoginDaysOn("2026-03-10T08:00:00", 1);
    expectLoginDaysOn("2026-03-10T23:00:00", 1);
    expectLoginDaysOn("2026-03-11T00:00:00", 2);
    // The 12th had no run, so the streak begins again at 1.
    expectLoginDaysOn("2026-03-13T00:00:00", 1);
}

TEST_F(StartUpTest, HoursPlayedCountFromEachStart) {
    preset("taskAchievementBean", R"({"task_82":{"value":3,"needValue":9,"state":0}})");
    boot();
    wait(1.5);
    // The saved 3 is discarded, since the hours count from this start.
    EXPECT_EQ(achieved("task_82"), 0);

    Time::setScale(3600);
    step(62);
    EXPECT_EQ(achieved("task_82"), 1);
}

TEST_F(StartUpTest, HalfAMinuteWithoutATouchInTheLobbyAsksForAnAdvert) {
    useHost();
    boot();
    hostCallback("onAdMod", "1");
    wait(20);
    // A touch starts the half minute again: 28 seconds later nothing is asked for, although 48
    // have passed in all, and 4 more complete the 30.
    press({0, 374});
    release();
    wait(28);
    EXPECT_THAT(calls("ShowInterstitial"), IsEmpty());

    wait(4);
    EXPECT_THAT(calls("ShowInterstitial"), testing::ElementsAre(R"(["ShowInterstitial","noaction",false])"));
}

TEST_F(StartUpTest, TheStartScreenSpeaksTheDevicesLanguageUntilOneIsSaved) {
    expectMotto("zh_TW", "loading/motto-en");
    expectMotto("en_GB", "loading/motto-cn");
    preset("isFristInGame", 0);
    expectMotto("zh_CN", "loading/motto-cn");
    // The locale is the same as in the run before, so only the saved language can have changed the
    // picture.
    preset("gameLanguage", 1);
    expectMotto("zh_CN", "loading/motto-en");
}

} // namespace
} // namespace game
