/*
 * Plays whole levels through the level screen and checks the clock, takings, stars, video offers,
 * pause windows, challenges and what reaches the save. Tests usually open a level, bring it to an
 * end by serving everybody or letting the clock run out, and then read the HUD and GameBean. Where
 * a result must outlast the game, the play sits in earlierRun and the checks follow a new boot.
 * Tests of video offers call useHost before the level opens, and then count the host calls or read
 * the reward.
 */
#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/customers/guest_manager.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/offers/challenge/activity_mananger.h"
#include "support/level_test.h"

namespace test {
namespace {

using namespace game;

class LevelScreen : public LevelTest {
protected:
    // The offer comes only when the level is about to end, hence the long limit of 200.
    void waitForOffer() {
        waitUntil([] { return hud().isOfferShown(); }, 200);
    }

    /// Keeps customers from coming, so that only the clock can end the level.
    static void closeTheStreet() { GuestManager::instance->setEnabled(false); }

    // The challenge fields are set after boot and before openLevel, so that the level opens in
    // challenge mode. It uses the first level's data with its first target type replaced by the
    // rule.
    void openChallenge(ChallengeRule rule) {
        boot();
        ActivityMananger::isPlayActivityMode = true;
        ActivityMananger::levelData = GameData::levelDataList.front();
        ActivityMananger::levelData.targetType.front() = static_cast<int>(rule);
        ActivityMananger::activity_shopBean = {ShopBean(0)};
        openLevel();
    }
};

TEST_F(LevelScreen, TheBannerHoldsTheClockForFourSeconds) {
    boot();
    loadLevel(0);
    const int openTime = level().data_openTime;
    EXPECT_EQ(textOf("banner/target"), std::to_string(level().data_targetGolds));
    // While the banner is up, neither the back key nor a loss of focus may open the pause window.
    back();
    setFocus(false);
    EXPECT_FALSE(isShown("pause"));

    waitUntil([] { return !GameHUD::isPaused(); }, 4.2);
    // After the banner 0.9 seconds pass without a tick, and 0.2 more bring the first one. An
    // opening time of 90 would then read 01:29.
    wait(0.9);
    EXPECT_EQ(hud().secondsLeft(), openTime);
    wait(0.2);
    EXPECT_EQ(textOf("clock/value"), fmt::format("{:02}:{:02}", (openTime - 1) / 60, (openTime - 1) % 60));
}

TEST_F(LevelScreen, FeesComeOffTheTipsFirstAndStarsFollowBothWays) {
    struct Change {
        int num, tip;
        int takings, tips, stars;
    };
    openLevel();
    // A target of 100 makes the takings read as percentages: 50 earns no star, 70 one, 86 two and
    // 100 three.
    level().data_targetGolds = 100;
    // Takings include the tips, so 40 with a tip of 10 gives 50. The fee of 15 uses up the 10 in
    // tips and takes 5 from the rest, leaving 35 and no tips. The fee of 2 lowers the tips from 5
    // to 3 and the takings from 86 to 84, which loses the second star. The fee of 200 stops at
    // zero.
    for (const Change& change : std::vector<Change>{{40, 10, 50, 10, 0},
                                                    {-15, 0, 35, 0, 0},
                                                    {30, 5, 70, 5, 1},
                                                    {16, 0, 86, 5, 2},
                                                    {-2, 0, 84, 3, 1},
                                                    {16, 0, 100, 3, 3},
                                                    {-200, 0, 0, 0, 0}}) {
        hud().setEarnGolds(change.num, change.tip, 0);
        wait(0.4);
        EXPECT_EQ(hud().takings(), change.takings);
        EXPECT_EQ(hud().tips(), change.tips);
        EXPECT_EQ(hud().stars(), change.stars);
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(isShown(fmt::format("won{}", star)), star < change.stars);
    }

    // Two bags at once, of which only the second reaches the star.
    hud().setEarnGolds(60, 0, 0);
    // No time passes between the two calls, so the star depends on their sum of 70; 60 alone would
    // not earn it.
    hud().setEarnGolds(10, 0, 0);
    wait(0.4);
    EXPECT_EQ(hud().stars(), 1);
}

TEST_F(LevelScreen, AWonLevelIsInTheSaveAfterARestart) {
    earlierRun([this] {
        openLevel();
        serveEverybody();
        wait(2.5);
        EXPECT_TRUE(showsText("关卡 1 完成"));
        EXPECT_EQ(textOf("served/value"), fmt::format("{0}/{0}", level().data_guestMaxNum));
        EXPECT_EQ(textOf("total/value"), std::to_string(hud().takings()));
        // Holds because this run begins with a new save, whose purse is startingGolds.
        EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + hud().takings());
        EXPECT_TRUE(ShopInforControl::isOpenNewLevel);
    });
    boot();
    EXPECT_EQ(GameBean::getShopBean(0).level_stars[0], 3);
    EXPECT_EQ(GameBean::getShopBean(0).level_complete[0], 1);
    EXPECT_GT(GameBean::playerGolds, GameBean::startingGolds);
    for (const char* task : {"0_2", "0_5", "0_28"})
        EXPECT_EQ(TaskShop::taskShopMissionBeanList.at(task).value, 1) << task;
    EXPECT_EQ(TaskShop::taskAchievementBeanList.at("task_79").value, 1);
}

TEST_F(LevelScreen, AWinKeepsAStarDespiteALateFeeAndAGameClosedAtOnce) {
    earlierRun([this] {
        openLevel();
        // Without customers the takings change only through the two calls below.
        closeTheStreet();
        hud().setEarnGolds(level().data_targetGolds, 0, 0);
        waitUntil([] { return hud().won(); }, 200);
        // The fee wipes out the takings after the win is decided. The run then ends as soon as the
        // result shows, so the star checked after the boot must have been saved by that moment.
        hud().setEarnGolds(-level().data_targetGolds, 0, 0);
        waitUntil([] { return hud().isResultShown(); });
    });
    boot();
    EXPECT_EQ(GameBean::getShopBean(0).level_stars[0], 1);
}

TEST_F(LevelScreen, ClosingTimeSendsCustomersAwayAndTakesBackAnOpenOffer) {
    useHost();
    openLevel();
    // Enough customers that the clock runs out before they do, so some are still around at closing
    // time.
    level().data_guestMaxNum = 1000;
    waitForOffer();
    back();
    back();
    wait(1.2);
    EXPECT_FALSE(hud().isOfferShown());
    // Without this check the loop below would pass on an empty list.
    EXPECT_THAT(GuestManager::instance->guests(), testing::Not(testing::IsEmpty()));
    for (const GuestControl* guest : GuestManager::instance->guests())
        EXPECT_FALSE(guest->isSeated());
}

TEST_F(LevelScreen, DoingNothingLosesAndTheLevelCanBePlayedAgain) {
    openLevel();
    waitForResult();
    EXPECT_TRUE(showsText("关卡 1 失败"));
    EXPECT_EQ(GameBean::getShopBean(0).level_stars[0], 0);

    // The pack that is offered now would outlive the level, so it bars every way out.
    wait(1);
    for (const char* exit : {"GameHUD.retry", "GameHUD.goToUpgrade", "GameHUD.contineGame", "GameHUD.showPause"})
        EXPECT_FALSE(canReach(withHandler(exit))) << exit;
    click("MarketControl.closeChaozhiLibao");
    click("GameHUD.retry");
    // The old HUD goes away during the reload, so the instance is tested first. A cleared isEnd
    // then tells the new level from the lost one.
    waitUntil([] { return GameHUD::instance && !hud().isEnd; });
    serveEverybody();
    EXPECT_TRUE(hud().won());
}

TEST_F(LevelScreen, ATwoStarWinUnlocksNewItemsAndThePacks) {
    boot();
    // Level 3 is not open in a new save, so it is opened before the level is loaded.
    GameBean::getShopBean(0).setLevelOpenStar(3);
    openLevel(3);
    closeTheStreet();
    // Multiplying before dividing matters in whole numbers, as 9 / 10 alone is 0. A target of 150
    // gives 135, which is worth two stars.
    hud().setEarnGolds(level().data_targetGolds * 9 / 10, 0, 0);
    waitForResult();
    wait(3);
    EXPECT_EQ(GameBean::getShopBean(0).level_stars[3], 2);
    EXPECT_THAT(GameBean::upgradeItemNewList, testing::ElementsAre("0_6", "0_7", "0_8", "0_9"));
    EXPECT_EQ(GameBean::showXinshouLibaoState, PackState::onOffer);
    EXPECT_EQ(GameBean::showChaozhiLibaoState, PackState::onOffer);
}

TEST_F(LevelScreen, AVideoBuysThirtySecondsOnce) {
    useHost();
    openLevel();
    closeTheStreet();
    waitForOffer();
    EXPECT_TRUE(showsText("加 30 秒？"));
    click("GameHUD.OnClick_PlayerVideoAddGuests");
    waitUntil([] { return !hud().isOfferShown(); });
    EXPECT_EQ(textOf("clock/value"), "00:30");
    // The alert glow is off again with 30 seconds on the clock and returns once 10.5 of them have
    // passed.
    EXPECT_FALSE(isShown("alertGlow"));
    wait(10.5);
    EXPECT_TRUE(isShown("alertGlow"));

    waitForResult();
    EXPECT_FALSE(hud().won());
    // When the added time runs out the level is simply lost: no second video is shown, and the
    // failure is reported once, not at the first expiry.
    EXPECT_EQ(calls("ShowRewardAd").size(), 1U);
    EXPECT_EQ(calls("StatisticsFailLevel").size(), 1U);
}

TEST_F(LevelScreen, AVideoBringsThreeMoreCustomers) {
    useHost();
    openLevel();
    waitUntil(
        [] {
            // Sending the guests out on every check empties the level without serving anyone,
            // until the offer for more customers appears.
            GuestManager::instance->guestsGoOut();
            return hud().isOfferShown();
        },
        100);
    EXPECT_TRUE(showsText("加 3 个顾客？"));
    // The clock must stand still while the offer waits for an answer.
    const int clock = hud().secondsLeft();
    wait(3);
    EXPECT_EQ(hud().secondsLeft(), clock);

    click("GameHUD.OnClick_PlayerVideoAddGuests");
    waitUntil([] { return !hud().isOfferShown(); });
    step(2);
    EXPECT_EQ(textOf("guests/value"), "3");
    serveEverybody();
    // Counts only the three customers brought by the video, not those sent out before.
    EXPECT_EQ(GameManager::guestCount, 3);
}

TEST_F(LevelScreen, AVideoThatEndsAfterTheOfferWasDeclinedChangesNothing) {
    useHost();
    openLevel();
    closeTheStreet();
    waitForOffer();
    click("GameHUD.OnClick_PlayerVideoAddGuests");
    // Declines while the video is still running, so its reward arrives when the offer is already
    // closed. The clock must stay at 0 and the level must stay ended.
    click("GameHUD.OnClick_noLookVideo");
    waitUntil([] { return hud().isResultShown(); }, 6);
    EXPECT_EQ(hud().secondsLeft(), 0);
    EXPECT_TRUE(hud().isEnd);
}

TEST_F(LevelScreen, TheEndPanelsVideoPaysAGem) {
    useHost();
    openLevel();
    serveEverybody();
    // Read after the level is over, so that the difference below comes from the video alone.
    const int gems = GameBean::playerGems;
    wait(2.5);
    click("GameHUD.showGetFreeGemsPanel");
    wait(1.2);
    EXPECT_EQ(GameBean::playerGems, gems + 1);
    EXPECT_FALSE(isShown("freeGems"));
}

TEST_F(LevelScreen, ContinuingLeadsToTheRestaurantScreenWithAnAdvertEverySecondWin) {
    useHost();
    // The first win shows no advert and the second shows one. Both rounds run in the same game
    // without a restart.
    for (const std::size_t adverts : {0U, 1U}) {
        openLevel();
        serveEverybody();
        wait(2.5);
        click("GameHUD.contineGame");
        EXPECT_EQ(calls("ShowInterstitialVideoAD").size(), adverts);
        waitForScene("ShopInforHUD");
    }
}

TEST_F(LevelScreen, TheBackKeyPausesAndThenClosesOneWindowAtATime) {
    openLevel();
    GuestControl& guest = seatedGuest();
    back();
    const float patience = guest.patienceLeft();
    const int clock = hud().secondsLeft();
    // Patience and clock are compared after this wait, which shows that both stand still during
    // the pause.
    wait(20);
    click("GameHUD.showSetting");
    // Closes the settings only; the pause window beneath needs a back press of its own.
    back();
    EXPECT_FALSE(isShown("settings"));
    EXPECT_TRUE(isShown("pause"));
    EXPECT_EQ(guest.patienceLeft(), patience);
    EXPECT_EQ(hud().secondsLeft(), clock);

    back();
    wait(1);
    EXPECT_LT(guest.patienceLeft(), patience);
    // With the banner gone, losing focus does open the pause window.
    setFocus(false);
    EXPECT_TRUE(isShown("pause"));
}

TEST_F(LevelScreen, PausingInTheMiddleOfADragSendsThePlateHome) {
    openLevel();
    click("Shop1MakeFoodManager.createPeigenPanzi");
    const Handle<Object> plate = find("plates/sandwich");
    const Vec2 home = plate->worldPosition();
    press(home);
    move(pointOn(withHandler("RubbishControl.enter")));
    // Pausing ends the drag over the bin, so the later release must not throw the plate away.
    back();
    release();
    // Stops the test if the plate is gone, before the next line uses the handle.
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->worldPosition(), home);
}

TEST_F(LevelScreen, APausedLevelCanBeLeftWithAPlateStillInTheHand) {
    openLevel();
    click("Shop1MakeFoodManager.createPeigenPanzi");
    press(pointOn(find("plates/sandwich")));
    move(pointOn(seatedGuest().object()));
    back();
    LoadLevel::loadLobby();
    waitForScene("Lobby");
    // The button comes up only after the level with the dragged plate has been left, so the
    // release finds no plate to drop. The time scale must be back at 1 although the level was left
    // while paused.
    release();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(GameHUD::instance);
}

TEST_F(LevelScreen, AnAngryCustomerLosesAChallengeThatForbidsItDespiteTheStars) {
    openChallenge(ChallengeRule::nobodyAngry);
    // Reaching the gold target would win an ordinary level, so the loss can only come from the
    // angry customer.
    hud().setEarnGolds(level().data_targetGolds, 0, 0);
    waitUntil([] { return hud().isLoseAGuest; });
    waitUntil([] { return hud().isResultShown(); }, 4);
    EXPECT_FALSE(hud().isActivityWin);
}

TEST_F(LevelScreen, AChallengeAsksBeforeItIsLeftAndCannotBeRestarted) {
    openChallenge(ChallengeRule::nothingBurns);
    back();
    EXPECT_FALSE(canReach(find("pause/retry")));
    click("GameHUD.backToLobby");
    // Declining to quit leads back to the pause window, which the next back press closes.
    click("GameHUD.closeQuit");
    EXPECT_TRUE(isShown("pause"));
    back();
    EXPECT_FALSE(GameHUD::isPaused());
}

TEST_F(LevelScreen, AWonChallengePaysNoGoldAndKeepsNoStars) {
    openChallenge(ChallengeRule::everyoneSatisfied);
    serveEverybody();
    EXPECT_TRUE(hud().isActivityWin);
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds);
    EXPECT_EQ(GameBean::getShopBean(0).level_stars[0], 0);
}

} // namespace
} // namespace test
