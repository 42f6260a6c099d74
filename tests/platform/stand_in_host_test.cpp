#include "support/game_test.h"

namespace platform {
namespace {

using namespace engine;
using StandInHostTest = test::GameTest;

TEST_F(StandInHostTest, ReportsAVideoASecondLaterKeepsTimeAndQuitsForItsExitDialog) {
    setHostTime("2019-06-05T12:00:00");
    bootScene("Swatches");
    int watched = 0;
    Host::callback("onFinishWatchVideo").add(&Scenes::root(), [&](const std::string&) { ++watched; });

    EXPECT_EQ(Host::call("", "HasRewardAd"), HostValue(true));
    Host::call("", "ShowRewardAd", {std::string("relive")});
    wait(0.9);
    EXPECT_EQ(watched, 0);
    wait(0.2);
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(calls("ShowRewardAd"), testing::ElementsAre(R"(["ShowRewardAd","relive"])"));

    wait(60);
    EXPECT_EQ(watched, 1);
    // The waits add up to 0.9 + 0.2 + 60 = 61.1 seconds, shown as 12:01:01.
    const auto milliseconds = std::get<std::int64_t>(Host::call("", "GetStandardTime"));
    EXPECT_EQ(DateTime::fromUnixMilliseconds(milliseconds).toString(), "2019-06-05 12:01:01");

    Host::call("", "ShowExitDialog");
    EXPECT_TRUE(game().engine().quitRequested());
}

} // namespace
} // namespace platform
