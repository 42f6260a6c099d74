// Where the holiday's features meet one another and the rest of the game.

#include "../challenge/challenge_test.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/offers/market/market_control.h"

namespace test {
namespace {

using namespace game;

// Adds the steps around the challenge: claiming rewards, doing both sign-ins of a day, and asking
// whether the holiday pack is up.
class Festival : public ChallengeTest {
protected:
    void claim(const std::string& binding) {
        click(binding);
        // The reward window must be gone before the next click, and the extra second lets whatever
        // follows it open.
        waitUntil([] { return !GetResControl::instance->isShowing(); });
        wait(1);
    }

    void signInTwice(int day) {
        // Uses the bare clock and not setDay(), which would mark the daily sign-in as done and
        // leave nothing for the first claim.
        setHostTime(noonOf(day));
        boot();
        claim("SignInMananger.getRewards(false)");
        claim("ActivitySignManager.getAwarde");
        click("TipsManager.closeSignSdj");
        wait(1);
    }

    static bool isPackShown() { return MarketControl::instance->p_sdj_libao->shown(); }
};

TEST_F(Festival, TheSignInsLeadToTheChallengeAndFromTheFourthDayToThePackFirst) {
    earlierRun([&] {
        // Days count from 0, so 2 is the third day, which leads straight to the challenge, and 3
        // is the fourth, where closing the pack comes first.
        signInTwice(2);
        EXPECT_FALSE(isPackShown());
        EXPECT_TRUE(canReach(find("challengePanel/start")));
    });
    signInTwice(3);
    EXPECT_TRUE(isPackShown());
    EXPECT_FALSE(isShown("challengePanel"));
    click("MarketControl.closeSDJLibao");
    wait(1);
    EXPECT_TRUE(canReach(find("challengePanel/start")));
}

TEST_F(Festival, PopUpsLeftOpenPastTheLastMidnightLeadNowhere) {
    const std::pair<const char*, const char*> popUps[] = {
        {"LobbyControl.showSdjSign", "TipsManager.closeSignSdj"},
        {"LobbyControl.showSdjLibao", "MarketControl.closeSDJLibao"},
    };
    setDay(5);
    // All eight holiday claims are already made, so the sign-in opens with nothing left to claim.
    preset("signDay_dwj", 8);
    for (const auto& popUp : popUps) {
        earlierRun([&] {
            boot();
            open(popUp.first);
            // Passing midnight on day 5 ends the event under the open window; closing it must then
            // lead to neither the pack nor the challenge, as it would have done before.
            passMidnight();
            click(popUp.second);
            wait(1);
            EXPECT_FALSE(isPackShown());
            EXPECT_FALSE(isShown("challengePanel"));
        });
    }
}

TEST_F(Festival, TheChallengesReportsAreDueAgainOnTheDayAfterASignIn) {
    preset("isJoinGame_dwj", 1);
    preset("isGetAwarde_dwj", 1);
    preset("isSignToDay_dwj", 1);
    // The last sign-in is on day 0. A boot on the same day keeps both report flags, and a boot on
    // day 1 clears them so that they can be sent again.
    preset("signTime_dwj", ticksAt(noonOf(0)));
    earlierRun([&] {
        setDay(0);
        boot();
        EXPECT_TRUE(Event::isJoinGame && Event::isGetAwarde);
    });
    setDay(1);
    boot();
    EXPECT_FALSE(Event::isJoinGame || Event::isGetAwarde);
}

TEST_F(Festival, TheLoadingScreenIsFestiveOnTheHolidaysDaysOnly) {
    // The event's days are 0 to 5, so this takes the first and last of them and the days just
    // outside, 3 June and 10 June.
    for (const int day : {-1, 0, 5, 6}) {
        earlierRun([&] {
            setHostTime(noonOf(day));
            // Launches without going on to the lobby, since the loading screen is what is looked
            // at.
            launch();
            waitForScene("LoadingHUD");
            step(2);
            EXPECT_EQ(isShown("dumpling"), day == 0 || day == 5) << day;
        });
    }
}

TEST_F(Festival, AChallengeLevelUsesUpNoLesson) {
    set("isShowGuide", "true");
    for (const int guideIndex : {5, 31}) {
        for (int day = 0; day < Event::dayCount; ++day) {
            SCOPED_TRACE(fmt::format("step {}, day {}", guideIndex, day));
            // Set again for each day, so every run starts from the same lesson step, whatever the
            // one before saved.
            preset("guideIndex", guideIndex);
            earlierRun([&] {
                enterLevel(day);
                wait(2);
                EXPECT_FALSE(GuideManange::isDoGuide);
                game().autoplay(400);
                // One win shows that the level was really played to its end, so the unchanged
                // lesson step below means something.
                EXPECT_EQ(Event::progress_level, 1);
                EXPECT_EQ(GuideManange::guideIndex, guideIndex);
            });
        }
    }
}

} // namespace
} // namespace test
