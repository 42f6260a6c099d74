/*
 * Runs the game against a recording host and checks both directions of the bridge: which calls
 * KVPlatform sends, and how callbacks from the host change the game. Settings such as isUseSdk and
 * isGoogleVersion are made before start() and decide which calls go out. The sending tests read
 * the record back, while the callback tests look at rewards, GameBean or Prefs.
 */
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/startup/framework_init.h"
#include "game/offers/challenge/activity_mananger.h"
#include "support/state_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HostBridgeTest : public test::StateTest {
protected:
    /// The host methods that are reached when the game tries every feature that only one flavour has.
    std::vector<std::string> flavouredCalls() {
        // Start-up makes calls of its own, so the record is emptied first and the result holds
        // just what the requests below send, in order.
        game().happenings().calls.clear();
        KVPlatform::ShowRate();
        KVPlatform::HasOffer();
        KVPlatform::HideIcon();
        KVPlatform::swichState(RemoteSwitch::miniProgram);
        KVPlatform::onPlayerlevel(2);
        KVPlatform::CustomEventPopup(EventId::popup_signin, EventKey::show);
        KVPlatform::openWeChat();
        std::vector<std::string> methods;
        for (const auto& call : game().happenings().calls)
            methods.push_back(call.method);
        return methods;
    }
};

TEST_F(HostBridgeTest, WithCallsSwitchedOffOnlyTheStartUpQuestionsReachTheHost) {
    useHost();
    set("isUseSdk", "false");
    start();

    // Calls switched off do not mean no to everything: reward adverts and offers are denied, while
    // native adverts and the share switch are granted.
    EXPECT_FALSE(KVPlatform::HasRewardAd(ADPlatform::PAGE_FREE));
    EXPECT_TRUE(KVPlatform::HasNative(ADPlatform::PAGE_PAUSE));
    EXPECT_TRUE(KVPlatform::getSwichState(RemoteSwitch::share));
    EXPECT_FALSE(KVPlatform::HasOffer());
    EXPECT_EQ(KVPlatform::GetVersionName(), "1.0.0");
    // The total covers start-up and the questions above together, so an answer fetched from the
    // host would raise it.
    EXPECT_EQ(game().happenings().calls.size(), 2U);
    EXPECT_THAT(calls("GetAdState"), testing::SizeIs(1));
}

TEST_F(HostBridgeTest, TheDefaultFlavourHasSwitchesDetailedStatisticsAndTheMiniProgram) {
    useHost();
    set("messagingAppId", "app");
    set("miniProgramId", "mini");
    start();
    EXPECT_THAT(calls("StartCustomNativeAd"), testing::SizeIs(1));

    // Seven requests give five calls: ShowRate, HasOffer and HideIcon send nothing, and the other
    // four send two statistics events among them.
    EXPECT_THAT(flavouredCalls(), ElementsAre("switchState", "onPlayerlevel", "StatisticsCustomEvent",
                                              "StatisticsCustomEvent", "openWX"));
    EXPECT_THAT(calls("openWX"), ElementsAre(R"(["openWX","app","mini"])"));
}

TEST_F(HostBridgeTest, TheOtherFlavourHasRatingOffersAndIcons) {
    useHost();
    set("isGoogleVersion", "true");
    start();
    EXPECT_THAT(calls("StartCustomNativeAd"), IsEmpty());

    EXPECT_THAT(flavouredCalls(), ElementsAre("ShowRate", "HasOffer", "HideIcon"));
}

TEST_F(HostBridgeTest, OnlyTheLatestVideoRequestIsRewardedAndOnlyOnce) {
    useHost();
    start();
    std::vector<std::string> rewards;
    KVPlatform::watchVideo(ADPlatform::PAGE_FREE, &Scenes::root(), [&] { rewards.emplace_back("first"); });
    // This request replaces the first, whose reward must then never be paid.
    KVPlatform::watchVideo(ADPlatform::PAGE_PROPS, &Scenes::root(), [&] { rewards.emplace_back("second"); });

    wait(2);
    hostCallback("onFinishWatchVideo");

    EXPECT_THAT(rewards, ElementsAre("second"));
}

TEST_F(HostBridgeTest, TheHostsBackgroundNoticeSavesThePlayer) {
    start();
    // The field is set without a save, so finding 11 in Prefs shows that the callback wrote it.
    GameBean::playerExp = 11;
    hostCallback("onSave");

    EXPECT_EQ(Prefs::getInt("playerExp"), 11);
}

TEST_F(HostBridgeTest, CallbacksOfTheFirstFramesWaitForTheServicesAndKeepTheirOrder) {
    useHost();
    launch();
    // Before the first frame, and then while only the first scene is up.
    Host::post("onAdMod", "0");
    Host::post("onOpenLevel", "x_2_3");
    hostCallback("onFinishOffer", "300");
    hostCallback("onAdMod", "1");
    hostCallback("onFinishWatchVideo");
    hostCallback("onSave");
    waitForScene("LoadingHUD");
    step();

    // The mode was sent as 0 and then as 1, so true also proves that the order was kept.
    EXPECT_TRUE(FrameworkInit::isAdMode);
    // The command counts from 1 and ids from 0: x_2_3 leads to id 1 with progress 3.
    EXPECT_EQ(GameBean::getLastShopBean().id, 1);
    EXPECT_EQ(GameBean::getLastShopBean().getOpenProgress(), 3);
    EXPECT_EQ(GameBean::playerGolds, 1100);
}

TEST_F(HostBridgeTest, LevelEventsCarryTheirDetailsInOrder) {
    useHost();
    start();
    // The event gets its dw_ prefix only if the level name has it and the activity is open. The
    // first and third calls each lack one of these and go out as level_fail.
    KVPlatform::CustomEventLevelFail("dw_level_1_2", 4, 20);
    ActivityMananger::isOpenActivity = EventState::open;
    // The last argument picks the range in the key: 20 still belongs to 0_20, 21 begins 21_40, and
    // 101 fits none, which leaves level_complete_ with nothing after it.
    KVPlatform::CustomEventLevelFail("dw_level_1_2", 4, 21);
    KVPlatform::CustomEventLevelFail("level_1_2", 0, 101);
    KVPlatform::CustomEventLevelSuccess("level_3_12", 2, 1, 5);
    // Hours run on past 24 instead of becoming a day, and 69 seconds carry into the minutes, which
    // gives 27:01:09.
    KVPlatform::CustomEventChallengeTime(TimeSpan::fromHours(27) + TimeSpan::fromSeconds(69));

    EXPECT_THAT(
        calls("StatisticsCustomEvent"),
        ElementsAre(
            HasSubstr(
                R"("level_fail",{"level_man":"dw_level_1_2_man_4","level_complete_0_20":"dw_level_1_2_complete_20"},0])"),
            HasSubstr(R"("dw_level_fail",{"level_man":"dw_level_1_2_man_4","level_complete_21_40":)"),
            HasSubstr(R"("level_fail",{"level_man":"level_1_2_man_0","level_complete_":)"),
            HasSubstr(R"("level_success",{"level_star":"level_3_12_star_2_complete_5","level_man":"level_3_12_man_1",)"
                      R"("level_completetimes":"level_3_12_complete_5"},0])"),
            HasSubstr(R"("challengeActivity_time",{"time":"27:01:09"},0])")));
}

} // namespace
} // namespace game
