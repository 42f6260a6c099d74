/*
 * Follows the lobby's lesson from a new save to the first hired waiter, and checks when its
 * sections start, end early, resume after a restart and light their targets.
 * GuideManange::guideIndex holds the current step: tests either reach it by playing or set it and
 * open a restaurant's screen, which starts the section if its conditions are met. follow carries
 * the lesson on and returns the steps it went through, while savedStep is where a later run
 * begins. Stars and tasks are changed after booting and before openScreen, so that the screen
 * finds them.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/screen/game_hud.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/tutorials/overlay/lesson_overlay.h"
#include "support/lesson_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class LobbyLesson : public LessonTest {
protected:
    static ShopBean& truck() { return GameBean::getShopBean(0); }

    void bootHavingWon(int levels) {
        boot();
        std::fill_n(truck().level_stars.begin(), levels, 3);
        GameBean::isRateGame = true;
    }

    /// As the end of a level does.
    void openScreen(int chapter = 0) {
        GameBean::select_chapter = chapter;
        LoadLevel::loadRestaurantScreen();
        step(2);
        waitForScene("ShopInforHUD");
    }

    void winLevel() {
        waitForScene("GameHUD");
        game().autoplay(400);
        // When the level is lost, the ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(GameHUD::instance->won());
        wait(4);
    }

    /// From a new save to the first decoration, with nothing given but the way back from each level.
    void playTheFirstHour() {
        useHost();
        boot();
        EXPECT_THAT(follow(Lesson::lobby, Manner::patient), ElementsAre(0, 1, 2, 3, 4));
        // A restart at this point would begin again at 0, although steps 0 to 4 have been seen.
        EXPECT_EQ(savedStep(Lesson::lobby), 0);
        winLevel();

        openScreen();
        EXPECT_THAT(follow(Lesson::lobby, Manner::patient), ElementsAre(20, 21, 22, 23, 24));
        EXPECT_EQ(truck().getItemLevel("0_1"), 1);
        winLevel();

        openScreen();
        EXPECT_THAT(follow(Lesson::lobby, Manner::patient), ElementsAre(25, 26, 27, 28, 30));
        EXPECT_EQ(savedStep(Lesson::lobby), 31);
        expectEverythingBack();
    }

    void hireTheFirstWaiter() {
        GuideManange::guideIndex = 44;
        std::fill_n(truck().level_stars.begin(), 20, 3);
        GameBean::isRateGame = true;
        openScreen();
        EXPECT_THAT(follow(Lesson::lobby, Manner::patient), ElementsAre(44, 45));
        EXPECT_EQ(savedStep(Lesson::lobby), 46);
    }
};

TEST_F(LobbyLesson, LeadsANewPlayerThroughEverySectionAndReportsEachStep) {
    playTheFirstHour();
    std::string events;
    for (const std::string& call : calls("StatisticsCustomEvent"))
        events += call;
    // Steps 5 to 19 belong to the truck's own lesson, which is played inside winLevel, so their
    // events are expected too. The quote after the number keeps guide_1 from being found in
    // guide_10.
    for (int step = 0; step <= 31; ++step)
        EXPECT_EQ(events.find(fmt::format("\"guide_{}\"", step)) != std::string::npos, step != 28 && step != 31)
            << step;
    hireTheFirstWaiter();
}

TEST_F(LobbyLesson, LeadsAPlayerWhoBeginsOnTheHolidayThroughItsPopUps) {
    setHostTime("2019-06-07T12:00:00");
    playTheFirstHour();
    EXPECT_EQ(Prefs::getInt("signDay_dwj"), 1);
}

TEST_F(LobbyLesson, LeadsAnEnglishPlayerToo) {
    useEnglish();
    playTheFirstHour();
    hireTheFirstWaiter();
}

TEST_F(LobbyLesson, OneTapCompletesTheTextAndTheNextGoesOn) {
    boot();
    waitUntil([] { return isShown("lesson/words"); });
    wait(0.3);
    EXPECT_TRUE(showsText("终于等到") && !showsText("美食生涯"));
    // The first tap finishes the half-written text and leaves the step at 0; only the second goes
    // on to step 1.
    tap(Vec2{});
    EXPECT_TRUE(showsText("美食生涯"));
    EXPECT_EQ(GuideManange::guideIndex, 0);
    tap(Vec2{});
    EXPECT_EQ(GuideManange::guideIndex, 1);
}

TEST_F(LobbyLesson, TheMapCannotBeDraggedAwayWhileTheTruckIsLit) {
    boot();
    // Stops on reaching step 1 without completing it, which is why the later follow starts with 1
    // again.
    follow(Lesson::lobby, Manner::hasty, 1);
    wait(1);
    const Vec2 place = find("shop0").worldPosition();
    drag(place, place - Vec2{300, 0});
    EXPECT_EQ(find("shop0").worldPosition(), place);
    EXPECT_THAT(follow(Lesson::lobby), ElementsAre(1, 2, 3, 4));
}

// One restart case: the step saved at the start, the levels won, the step at which the first run
// is left, the steps the second run shows and the step it ends on. With 20, 1 and 22, the second
// run shows only 23 and 24 and ends on 25.
struct Restart {
    int first;
    int wonLevels;
    int middle;
    std::vector<int> playedAgain;
    int end;
};

class LobbyLessonRestart : public LobbyLesson, public testing::WithParamInterface<Restart> {
protected:
    // Both runs go through here, so the second is given the same stars, gold and claimable task as
    // the first. With no level won the lesson is still in the town, and no restaurant screen is
    // opened.
    void open() {
        bootHavingWon(GetParam().wonLevels);
        GameBean::playerGolds = 1000;
        TaskShop::taskShopMissionBeanList.at(TaskShop::taskShopData.at(0).front().key).state = TaskState::claimable;
        if (GetParam().wonLevels > 0)
            openScreen();
    }
};

TEST_P(LobbyLessonRestart, ResumesWhereItWasSaved) {
    const Restart& restart = GetParam();
    preset("guideIndex", restart.first);
    earlierRun([&] {
        open();
        EXPECT_EQ(follow(Lesson::lobby, Manner::hasty, restart.middle).back(), restart.middle);
    });
    open();
    wait(0.1);
    // A section that is already over starts nothing, as when the first run is left at 28; follow
    // is then not called and an empty list is compared.
    EXPECT_EQ(lessons::running() ? follow(Lesson::lobby) : std::vector<int>{}, restart.playedAgain);
    EXPECT_EQ(GuideManange::guideIndex, restart.end);
}

TEST_F(LobbyLesson, ARestartInTheFirstLevelBeginsAgainInTheTown) {
    earlierRun([this] {
        boot();
        follow(Lesson::lobby);
        follow(Lesson::truck, Manner::hasty, 12);
    });
    boot();
    EXPECT_THAT(follow(Lesson::lobby), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(follow(Lesson::truck), testing::IsSupersetOf({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(savedStep(Lesson::truck), 20);
    expectEverythingBack();
}

// The tests are named by the middle step, which must differ from case to case because test names
// have to be unique.
INSTANTIATE_TEST_SUITE_P(, LobbyLessonRestart,
                         testing::Values(Restart{0, 0, 3, {0, 1, 2, 3, 4}, 5}, Restart{20, 1, 22, {23, 24}, 25},
                                         Restart{25, 2, 28, {}, 31}, Restart{44, 20, 45, {44, 45}, 46}),
                         [](const auto& info) { return fmt::format("AtStep{}", info.param.middle); });

TEST_F(LobbyLesson, EndsASectionWhoseUpgradeCannotBeBought) {
    expectToBeCutShort();
    skipSignIn();
    bootHavingWon(1);
    // The first pair has no gold to buy with; the second has plenty but is already at level 3.
    // Either way the section skips steps 22 to 24 and saves 25.
    for (const auto& [golds, level] : {std::pair{0, 0}, std::pair{99999, 3}}) {
        GuideManange::guideIndex = 20;
        GameBean::playerGolds = golds;
        truck().shopUpgradeList_lv.at("0_1") = level;
        openScreen();
        EXPECT_THAT(follow(Lesson::lobby), ElementsAre(20, 21));
        EXPECT_EQ(savedStep(Lesson::lobby), 25);
        expectEverythingBack();
        tap("upgradePanel/close");
    }
}

TEST_F(LobbyLesson, EndsTheTaskSectionWhenNothingCanBeClaimed) {
    expectToBeCutShort();
    preset("guideIndex", 25);
    bootHavingWon(2);
    for (auto& [key, task] : TaskShop::taskShopMissionBeanList)
        task.state = TaskState::claimed;
    openScreen();
    EXPECT_THAT(follow(Lesson::lobby), ElementsAre(25, 26));
    EXPECT_EQ(savedStep(Lesson::lobby), 31);
    expectEverythingBack();
    EXPECT_TRUE(ShopInforControl::instance->sv_task->require<SizeFitter>().enabled());
}

TEST_F(LobbyLesson, TheTasksSectionWaitsForItsLevel) {
    preset("guideIndex", 25);
    bootHavingWon(1);
    TaskShop::taskShopMissionBeanList.at(TaskShop::taskShopData.at(0).front().key).state = TaskState::claimable;
    openScreen();
    EXPECT_FALSE(lessons::running());
    // The claimable task alone did not start the section; the same screen does so only after this.
    truck().setLevelOpenStar(2);
    openScreen();
    EXPECT_TRUE(lessons::running());
}

TEST_F(LobbyLesson, KeepsTheTrucksUpgradesForTheTrucksScreen) {
    bootHavingWon(20);
    // Both steps belong to the truck's upgrade section, and chapter 1 is another restaurant.
    for (const int first : {20, 23}) {
        GuideManange::guideIndex = first;
        openScreen(1);
        EXPECT_FALSE(lessons::running()) << first;
    }
}

TEST_F(LobbyLesson, TeachesHiringOnTheFirstScreenThatHasAWaiterToHire) {
    bootHavingWon(20);
    ShopBean& barbecue = GameBean::getShopBean(1);
    for (const int hired : {barbecue.getWaiterMaxNum(), 0}) {
        GuideManange::guideIndex = 44;
        barbecue.haveWaiterNum = hired;
        openScreen(1);
        EXPECT_FALSE(lessons::running()) << "all hired, or the next one still locked";
    }
    // The loop's last round leaves guideIndex at 44 and no waiter hired, so a star on enough
    // levels is the only thing still needed.
    std::fill_n(barbecue.level_stars.begin(), barbecue.getWaiterUnlockProgress(), 1);
    openScreen(1);
    EXPECT_THAT(follow(Lesson::lobby, Manner::patient), ElementsAre(44, 45));
    EXPECT_EQ(savedStep(Lesson::lobby), 46);
}

TEST_F(LobbyLesson, NeverChangesTheTownsMask) {
    GameBean::playerGolds = 1000;
    const auto maskColour = [] { return find("lesson").require<Image>().color(); };
    boot();
    waitUntil(lessons::running);
    const Color given = maskColour();
    for (const int stop : {1, 3}) {
        wait(0.2);
        EXPECT_EQ(maskColour(), given);
        follow(Lesson::lobby, Manner::patient, stop);
        EXPECT_EQ(maskColour(), given);
    }
}

/// A step of the town's lesson that lets the player read a moment before it lights its target.
struct ReadFirst {
    int first;
    int wonLevels;
    int step;
};

class LobbyLessonReadFirst : public LobbyLesson, public testing::WithParamInterface<ReadFirst> {};

TEST_P(LobbyLessonReadFirst, LightsTheTargetAFewTenthsAfterTheText) {
    constexpr double readingSeconds = 0.3;
    bootHavingWon(GetParam().wonLevels);
    GameBean::playerGolds = 1000;
    TaskShop::taskShopMissionBeanList.at(TaskShop::taskShopData.at(0).front().key).state = TaskState::claimable;
    GuideManange::guideIndex = GetParam().first;
    openScreen();
    follow(Lesson::lobby, Manner::hasty, GetParam().step);
    waitForNewText(Lesson::lobby);
    // Nothing may be lit 0.2 seconds after the text appears, and something must be lit at 0.4,
    // which allows the delay of 0.3 a tenth either way.
    wait(readingSeconds - 0.1);
    EXPECT_THAT(litObjects(), testing::IsEmpty());
    wait(0.2);
    EXPECT_THAT(litObjects(), testing::Not(testing::IsEmpty()));
}

// Named by the step and not by the first one, since two cases begin at 25.
INSTANTIATE_TEST_SUITE_P(, LobbyLessonReadFirst,
                         testing::Values(ReadFirst{20, 1, 21}, ReadFirst{25, 2, 25}, ReadFirst{25, 2, 30}),
                         [](const auto& info) { return fmt::format("AtStep{}", info.param.step); });

} // namespace
} // namespace test
