/*
 * Plays single challenge levels to check their rules, rewards, retries and ways out. The fixture
 * opens the panel at a chosen day and progress and starts the level; a test then wins by serving
 * everybody, loses through lose() or a broken rule, or lets midnight pass. Progress lives in the
 * event's static state and in the saved values, and both are read to see what a win, a retry or a
 * quit did to them. Several tests turn on the event's state being over while a level is still on
 * screen, and closed once the lobby is back.
 */
#include "challenge_test.h"
#include "game/foundation/ui/language.h"

namespace test {
namespace {

using namespace game;

// Adds helpers for levels with a rule: one enters such a level with its gold target already met,
// so that only the rule can cost the win, and another checks that it did. Reports are counted from
// the recorded calls.
class ChallengeLevel : public ChallengeTest {
protected:
    /// Plays the food truck's level that has this rule, with the target's gold in hand from the start.
    void enterWithStars(ChallengeRule rule) {
        openPanel();
        const std::vector<int>& rules = Event::levelData.targetType;
        // Finds the first row with the rule. On day 0 the row equals the level number, since day 0
        // starts at row 0, so the index can be used as progress directly. It must be set before
        // the level panel opens.
        Event::progress_level = static_cast<int>(std::ranges::find(rules, static_cast<int>(rule)) - rules.begin());
        open("ActivityMananger.showActivityLevelInfor");
        startLevel();
        // Confirms that the level really runs under the rule; a rule missing from the table would
        // give an index past its end.
        ASSERT_TRUE(GameManager::hasRule(rule));
        hud().setEarnGolds(level().data_targetGolds, 0, 0);
    }

    static void expectLostDespiteTheStars() {
        EXPECT_EQ(hud().stars(), 3);
        EXPECT_EQ(find("challengeEnd/result").require<Animator>().clip(), "lose");
        EXPECT_TRUE(isShown("challengeEnd/retry"));
    }

    // Matches any part of a recorded call, so a name may be just the event's name or a piece of
    // it.
    int timesReported(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(calls("StatisticsCustomEvent"), [name](const std::string& call) {
            return call.find(name) != std::string::npos;
        }));
    }
};

TEST_F(ChallengeLevel, TheBannerNamesTheRuleAsASentenceOfItsOwn) {
    struct Case {
        int level;
        Language language;
        const char* rule; // none when the level has no rule
    };
    for (const Case each : {Case{0, Language::chinese, nullptr},
                            {1, Language::chinese, "没有客人愤怒离场"},
                            {3, Language::english, "接待完所有客人"}}) {
        // Each case needs a fresh boot, because openPanel() presets the saved progress that the
        // boot then reads.
        earlierRun([&] {
            openPanel(0, each.level);
            GameBean::gameLanguage = each.language;
            open("ActivityMananger.showActivityLevelInfor");
            // startLevel() would wait until the banner is over, so the steps are taken singly and
            // stop 1.5 seconds into the level, with the banner still up.
            click("ActivityMananger.startGame");
            waitForScene("GameHUD");
            wait(1.5);
            ASSERT_TRUE(isShown("banner"));
            if (each.rule)
                EXPECT_EQ(textOf("banner/rule"), each.rule);
            else
                EXPECT_FALSE(isShown("banner/rule"));
        });
    }
}

TEST_F(ChallengeLevel, AnAngryCustomerBreaksTheRulesOfTempersAndOfSatisfaction) {
    for (const ChallengeRule rule : {ChallengeRule::nobodyAngry, ChallengeRule::everyoneSatisfied}) {
        earlierRun([&] {
            enterWithStars(rule);
            // Nobody is served, so sooner or later a customer leaves angry. The result must follow
            // within 4 seconds, which shows that the rule ends the level at once.
            waitUntil([] { return hud().isLoseAGuest; }, 60);
            waitUntil([] { return hud().isResultShown(); }, 4);
            expectLostDespiteTheStars();
        });
    }
}

TEST_F(ChallengeLevel, BurntFoodBreaksTheRuleOfBurning) {
    enterWithStars(ChallengeRule::nothingBurns);
    // The bacon is put on and left alone until it burns.
    tap("baconTray");
    waitUntil([] { return hud().isBurned; });
    waitUntil([] { return hud().isResultShown(); }, 4);
    expectLostDespiteTheStars();
}

TEST_F(ChallengeLevel, TheRuleOfClosingTimeBearsAnAngryCustomerButCountsItAtTheEnd) {
    enterWithStars(ChallengeRule::servedByClosing);
    waitUntil([] { return hud().isLoseAGuest; }, 60);
    // Unlike under the two rules of temper, the level goes on after an angry customer; the loss
    // appears only when everybody else has been dealt with.
    EXPECT_FALSE(hud().isEnd);
    serveEverybody();
    expectLostDespiteTheStars();
}

TEST_F(ChallengeLevel, AWinMovesThePathOnAndLeadsToTheNextLevel) {
    enterLevel();
    serveEverybody();
    EXPECT_EQ(Prefs::getInt("progress_level_dwj"), 1);
    EXPECT_EQ(timesReported("dw_level_1_1"), 1);
    open("GameHUD.continueActicity");
    startLevel();
    // The second level reads row 1 of the table, the one after the first win.
    EXPECT_EQ(level().data_targetGolds, Event::levelData.targetGolds[1]);
    lose();
    // Two levels were started, but joining the event is reported once.
    EXPECT_EQ(timesReported("dw_gamejoin"), 1);
}

TEST_F(ChallengeLevel, ABeginnerMayBuyABoosterWhichTheLevelUsesUp) {
    openPanel();
    open("ActivityMananger.showActivityLevelInfor");
    tap("challengeLevel/prop_0");
    wait(0.4);
    open("PropManager.onClick_buyProp");
    startLevel();
    EXPECT_TRUE(isShown("booster0"));
    lose();
    // The booster is gone even though the level was lost, and the gold paid for it stays spent.
    EXPECT_EQ(GameBean::playerProp[0], 0);
    EXPECT_LT(GameBean::playerGolds, GameBean::startingGolds);
}

TEST_F(ChallengeLevel, ARetryOfTheFirstLevelIsFree) {
    // With an empty purse, a retry that cost anything would be refused.
    preset("playerGems", 0);
    enterLevel();
    lose();
    EXPECT_FALSE(isShown("retryBack"));
    open("GameHUD.retry_activity");
    startLevel();
    EXPECT_EQ(GameBean::playerGems, 0);
}

TEST_F(ChallengeLevel, ALaterRetryCostsTwentyGems) {
    // 39 gems pay for one retry and leave 19, one short of the next. The second attempt must then
    // open the shortage window, take nothing and open no level panel.
    preset("playerGems", 39);
    enterLevel(0, 2);
    lose();
    open("GameHUD.retry_activity");
    EXPECT_EQ(Prefs::getInt("playerGems"), 19);
    startLevel();
    EXPECT_EQ(Event::progress_level, 2);

    lose();
    open("GameHUD.retry_activity");
    EXPECT_TRUE(isShown("notEnoughGems"));
    EXPECT_FALSE(isShown("challengeLevel"));
    EXPECT_EQ(GameBean::playerGems, 19);
}

TEST_F(ChallengeLevel, QuittingSendsThePathBackToItsStart) {
    enterLevel(0, 3);
    // Quitting takes three steps: back out of play, ask for the lobby, then confirm. Only the
    // confirmed quit sets the three wins back to 0.
    back();
    open("GameHUD.backToLobby");
    returnToLobby("GameHUD.quitActivity(true)");
    EXPECT_EQ(Prefs::getInt("progress_level_dwj"), 0);
    EXPECT_FALSE(Event::isPlayActivityMode);
    EXPECT_TRUE(isShown("challengePanel"));
    EXPECT_EQ(timesReported("challengeActivity_time"), 1);
}

TEST_F(ChallengeLevel, ThinkingBetterOfQuittingAfterALossOpensTheChallengePanel) {
    enterLevel(0, 3);
    lose();
    open("GameHUD.closeActivityEnd");
    open("GameHUD.closeQuit");
    EXPECT_TRUE(canReach(find("challengePanel/start")));
    // The result window stays behind the challenge panel, so the retry is still there, and the
    // progress of 3 is kept because quitting was not confirmed.
    EXPECT_TRUE(isShown("challengeEnd/retry"));
    EXPECT_EQ(timesReported("dw_level_fail"), 2);
    EXPECT_EQ(Event::progress_level, 3);
}

TEST_F(ChallengeLevel, MidnightLetsTheLevelFinishAndStartsTheNextDayInTheLobby) {
    enterLevel();
    passMidnight();
    // The day does not change under a running level; it waits for the lobby.
    EXPECT_EQ(Event::progress_chapter, 0);
    serveEverybody();
    open("GameHUD.continueActicity");
    // The level counts as won, but the day's time is up, so this message takes the place of the
    // next level's panel.
    EXPECT_TRUE(showsText("本店铺挑战时间已到"));
    EXPECT_FALSE(isShown("challengeLevel"));
    returnToLobby("GameHUD.closeActivityEnd");
    EXPECT_TRUE(isShown("preview/barbecue"));
    // The win belonged to day 0; day 1 starts its path from the beginning.
    EXPECT_EQ(Event::progress_level, 0);
}

TEST_F(ChallengeLevel, ThinkingBetterOfQuittingPastTheLastMidnightStillOpensTheChallengePanel) {
    enterLevel(5, 1);
    lose();
    open("GameHUD.closeActivityEnd");
    passMidnight();
    // Past the last midnight the state is over, not closed, while the level scene is still up, and
    // the panel can still be opened.
    ASSERT_EQ(Event::isOpenActivity, EventState::over);
    open("GameHUD.closeQuit");
    EXPECT_TRUE(isShown("challengeEnd/retry"));
    EXPECT_TRUE(isShown("challengePanel"));
}

TEST_F(ChallengeLevel, ALossAfterTheLastMidnightLeavesForALobbyWithoutTheEvent) {
    enterLevel(5, 1);
    passMidnight();
    EXPECT_EQ(Event::isOpenActivity, EventState::over);
    lose();
    returnToLobby("GameHUD.closeActivityEnd");
    // Coming back to the lobby turns over into closed.
    EXPECT_EQ(Event::isOpenActivity, EventState::closed);
    EXPECT_FALSE(isShown("challengePanel"));
}

} // namespace
} // namespace test
