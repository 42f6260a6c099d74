/*
 * Checks the challenge event from the lobby: which day is on, what its panels show, how saved
 * progress is read back, and what midnight does. Tests put a day and a progress into the saved
 * values, boot, and then read the event's static state, the texts and animations on screen, or the
 * values saved again. Those presets have to come before the boot, because loading is what settles
 * the day and mends the save.
 */
#include "challenge_test.h"

#include "game/lobby/popups/get_res_control.h"
#include "support/seen_objects.h"

namespace test {
namespace {

using namespace game;

class ChallengeEvent : public ChallengeTest {
protected:
    // Joins the animation clip of each stop on the path, with a space after every name, so
    // expected strings end in a space too. The clips show progress: idle2 is a won stop, select
    // the next one to play, idle1 one still ahead.
    static std::string pathClips() {
        std::string clips;
        for (int stop = 0; stop < Event::levelsPerDay; ++stop)
            clips += find(fmt::format("challengePanel/stop{}", stop)).require<Animator>().clip() + " ";
        return clips;
    }
};

TEST_F(ChallengeEvent, IsClosedOnTodaysClockAndSavesNothing) {
    boot();
    EXPECT_EQ(Event::isOpenActivity, EventState::closed);
    EXPECT_FALSE(isShown("challenge"));
    EXPECT_FALSE(Prefs::has("progress_index_dwj"));
}

TEST_F(ChallengeEvent, RunsForSixWholeDaysEachInItsOwnRestaurant) {
    constexpr int closed = -1;
    // The event covers 4 June 00:00 up to, but not including, 10 June 00:00. The times are out of
    // order on purpose of coverage: day 1 comes before day 0, so the day must be worked out from
    // the clock and not merely counted up.
    const std::pair<const char*, int> cases[] = {
        {"2019-06-03T23:59:59", closed}, {"2019-06-05T00:00:00", 1},      {"2019-06-04T00:00:00", 0},
        {"2019-06-09T23:59:59", 5},      {"2019-06-10T00:00:00", closed},
    };
    boot();
    for (const auto& [time, day] : cases) {
        FrameworkInit::nowTime = *DateTime::parse(time);
        // The state is static and a closed case leaves it closed, so it is opened again before
        // each time is tried.
        Event::isOpenActivity = EventState::open;
        Event::setActivityDate();
        EXPECT_EQ(Event::isOpenActivity == EventState::open ? Event::progress_chapter : closed, day) << time;
    }
}

TEST_F(ChallengeEvent, ThePanelShowsTheDaysRestaurantPathAndTime) {
    // Day 3 is 7 June at noon, with two levels won. The path therefore has two won stops, the
    // third selected and two ahead, and just under twelve hours of the day remain.
    openPanel(3, 2);
    EXPECT_EQ(textOf("shopName"), "本次挑战店铺：老北京烤鸭餐厅");
    EXPECT_EQ(textOf("timeLeft"), "11小时59分钟");
    EXPECT_TRUE(isShown("preview/duck"));
    EXPECT_EQ(pathClips(), "idle2 idle2 select idle1 idle1 ");
    EXPECT_EQ(find("challengePanel/boat").worldPosition().x, find("challengePanel/stop2").worldPosition().x);
    // Days 4 and 5 are still to come after this one.
    EXPECT_EQ(Event::activityEndTime - Event::activityTime, TimeSpan::fromDays(2));
    EXPECT_LT(Event::activityLibaoBeginTime, TimeSpan{});

    open("ActivityMananger.showActivityLevelInfor");
    EXPECT_EQ(textOf("levelName"), "第 3 关");
    // The tables hold five rows a day, so day 3 with two wins reads row 3 * 5 + 2 = 17, while the
    // name counts from one and says level 3.
    EXPECT_EQ(textOf("challengeLevel/target"), fmt::format("目标：{}", Event::levelData.targetGolds[17]));
    EXPECT_EQ(textOf("challengeLevel/rule"), Event::str_targetTipe[2]);
    EXPECT_TRUE(Event::isPlayActivityMode);
    back();
    EXPECT_FALSE(Event::isPlayActivityMode);
    EXPECT_TRUE(isShown("challengePanel"));
}

TEST_F(ChallengeEvent, ThePanelsOwnTextsReadTheSameInEnglish) {
    setDay(3);
    presetProgress(3, 2);
    boot();
    // The language is set between boot and opening, so openPanel() cannot be used here. Of the
    // texts checked, only the level name follows the language.
    GameBean::gameLanguage = Language::english;
    open("LobbyControl.showActivity");
    shot("challenge-panel-english");
    EXPECT_EQ(textOf("shopName"), "本次挑战店铺：老北京烤鸭餐厅");
    EXPECT_EQ(textOf("timeLeft"), "11小时59分钟");
    open("ActivityMananger.showActivityLevelInfor");
    shot("challenge-level-english");
    EXPECT_EQ(textOf("levelName"), "Level 3");
    EXPECT_EQ(textOf("challengeLevel/target"), fmt::format("目标：{}", Event::levelData.targetGolds[17]));
}

TEST_F(ChallengeEvent, TheLevelPanelOverItHidesThePanelsDragonsBehindItsOwn) {
    openPanel();
    open("ActivityMananger.showActivityLevelInfor");
    std::vector<Seen> front;
    std::vector<Seen> back;
    // Both panels draw two dragons. Each one of the lower panel must have exactly the same box as
    // one of the upper panel, or it would peep out from behind it.
    for (const Seen& dragon : drawnUnder(seenObjects(), "dragon"))
        (dragon.isUnder("challengeLevel") ? front : back).push_back(dragon);
    ASSERT_EQ(front.size(), 2U);
    ASSERT_EQ(back.size(), 2U);
    for (const Seen& hidden : back)
        EXPECT_TRUE(std::ranges::any_of(front, [&](const Seen& over) { return over.box == hidden.box; }))
            << hidden.path;
}

TEST_F(ChallengeEvent, AStartOnALaterDayBeginsANewPathAndRemembersTheClaimedRewards) {
    setDay(4);
    // The save says day 3 with all five levels won, but the clock says day 4: the day moves on and
    // the level count returns to 0, while the reward states are kept.
    presetProgress(3, 5);
    preset("awardeState_dwj", "[2,0,2,2,0,0]");
    boot();
    EXPECT_EQ(Prefs::getInt("progress_chapter_dwj"), 4);
    EXPECT_EQ(Prefs::getInt("progress_level_dwj"), 0);
    EXPECT_EQ(Prefs::getString("awardeState_dwj"), "[2,0,2,2,0,0]");
}

TEST_F(ChallengeEvent, ADamagedSaveIsMendedAndOffersNoLevelPastTheTables) {
    // Each fault is mended by itself: the text becomes 0, the 9 comes down to 2, and the missing
    // sixth entry is added as 0.
    preset("awardeState_dwj", R"([2,"x",9,0,0])");
    openPanel(5, 77);
    EXPECT_EQ(Prefs::getString("awardeState_dwj"), "[2,0,2,0,0,0]");
    // Day 5 with 77 levels won stays on the last row, 5 * 5 + 4 = 29, and counts as a finished
    // path: a reward to claim, no level to start.
    EXPECT_EQ(Event::currentRow(), 29);
    EXPECT_FALSE(isShown("challengePanel/start"));
    EXPECT_TRUE(isShown("challengePanel/claim"));
}

TEST_F(ChallengeEvent, TheDaysRewardIsClaimedOnceAndSaved) {
    setDay(0);
    presetProgress(0, 5);
    // In the reward states, 1 means ready to claim and 2 means claimed.
    preset("awardeState_dwj", "[1,0,0,0,0,0]");
    earlierRun([this] {
        boot();
        const int gems = GameBean::playerGems;
        const int pans = GameBean::playerProp[0];
        open("LobbyControl.showActivity");
        EXPECT_EQ(pathClips(), "idle2 idle2 idle2 idle2 idle2 ");
        click("ActivityMananger.getAwarde");
        EXPECT_TRUE(GetResControl::instance->isShowing());
        EXPECT_EQ(GameBean::playerGems, gems + 10);
        EXPECT_EQ(GameBean::playerProp[0], pans + 1);
        EXPECT_FALSE(isShown("challengePanel/claim"));
    });
    boot();
    open("LobbyControl.showActivity");
    // The gold is checked only in the second run, so it also proves that the reward was saved.
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + 1500);
    EXPECT_FALSE(isShown("challengePanel/claim"));
    EXPECT_FALSE(isShown("challengePanel/start"));
}

TEST_F(ChallengeEvent, MidnightInTheLobbyClosesThePanelsAndGivesThePlayersRestaurantsBack) {
    openPanel(0, 3);
    open("ActivityMananger.showActivityLevelInfor");
    passMidnight();
    EXPECT_FALSE(isShown("challengePanel"));
    EXPECT_FALSE(isShown("challengeLevel"));
    // Compares addresses, not contents: the current restaurant must be the player's own record
    // again, not an equal copy.
    EXPECT_EQ(&GameBean::getShopBean(), &GameBean::shopBeans[0]);

    open("LobbyControl.showActivity");
    EXPECT_TRUE(isShown("preview/barbecue"));
    EXPECT_EQ(pathClips(), "select idle1 idle1 idle1 idle1 ");
    EXPECT_TRUE(isShown("challengePanel/won2") && !isShown("challengePanel/won3"));
}

TEST_F(ChallengeEvent, TheLastMidnightEndsTheEventAndTakesItsButtonAway) {
    // Day 5 is the last one, so this midnight closes the event where the earlier ones only change
    // its day.
    openPanel(5);
    passMidnight();
    EXPECT_EQ(Event::isOpenActivity, EventState::closed);
    EXPECT_FALSE(isShown("challengePanel"));
    EXPECT_FALSE(isShown("challenge"));
}

} // namespace
} // namespace test
