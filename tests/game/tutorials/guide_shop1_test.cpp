/*
 * Plays the food truck's lesson and its tips on burnt food and coin bags with taps, drags and
 * presses, leaving the script where a player might. A test presets the counter, opens a level and
 * waits for the pause to end. It then follows the lesson to a step, disturbs it there and compares
 * the counters in GuideManange, or the saved ones, with what is shown on the screen. The main
 * lesson and the two tips count separately, so a tip may run while guideIndex stays where it is.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/level/customers/guest_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/screen/game_hud.h"
#include "game/offers/challenge/challenge_test.h"
#include "support/lesson_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class TruckLesson : public LessonTest {
protected:
    // The counter has to be stored before the level opens, because the opening decides from it
    // whether a section begins. The wait ends only when the game is no longer paused, so a caller
    // may ask for lessons::running() right away.
    void openWithCounter(int counter, int level) {
        preset("guideIndex", counter);
        openLevel(1, level);
        waitUntil([] { return !GameHUD::isPaused(); });
    }

    // One tap is enough, since the bacon is then left on the grill until it burns.
    // lessons::running() does not say which lesson runs. With the counter at 39 on level 6 no
    // section of the main lesson begins, so it is the burnt tip that ends the wait.
    void burnBacon() {
        tap("baconTray");
        waitUntil(lessons::running);
    }

    // Spawning is switched off so that no other guest takes a seat or leaves a bag. The guest can
    // be served only once seated. The order is a single kele, so one helping completes it and the
    // bag is left behind.
    void leaveACoinBag(std::size_t seat) {
        GuestManager::instance->setEnabled(false);
        GuestControl& guest = GuestManager::instance->admit(seat, {{FoodType::kele}, {{}}});
        waitUntil([&guest] { return guest.isSeated(); });
        guest.isEat(*guest.order().at(0).icon);
        step(2);
    }
};

// Runs each tip in both languages: true is English, false is Chinese. The language is set in the
// constructor, before a level is opened.
class TruckTips : public TruckLesson, public testing::WithParamInterface<bool> {
protected:
    TruckTips() {
        if (GetParam())
            useEnglish();
    }
};

TEST_P(TruckTips, BurntFoodGoesToTheBinOnceWithoutMovingTheMainLesson) {
    openWithCounter(39, 6);
    burnBacon();
    wait(3);
    // A drop at the origin, away from the bin, must not use up a step: the tip still goes through
    // 0 and 1 and is then saved as 2.
    drag(find("baconGrill/bacon").worldPosition(), Vec2{});
    EXPECT_THAT(follow(Lesson::burntTip, Manner::patient), ElementsAre(0, 1));
    EXPECT_FALSE(isShown("baconGrill/bacon"));
    EXPECT_EQ(savedStep(Lesson::burntTip), 2);
    EXPECT_EQ(GuideManange::guideIndex, 39);
    expectEverythingBack();

    // A second strip is burnt after the tip is finished. The wait has to outlast the burning, or
    // the check would hold without proving anything.
    tap("baconTray");
    wait(25);
    EXPECT_FALSE(lessons::running());
}

TEST_P(TruckTips, TheFourthCoinBagAsksToBeCollected) {
    openWithCounter(39, 6);
    // The check at the top of each round sees 0, 1, 2 and 3 bags, so it is the fourth that brings
    // the tip.
    for (std::size_t seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(lessons::running());
        leaveACoinBag(seat);
    }
    follow(Lesson::goldTip, Manner::patient);
    // Following the tip collects one of the four bags, which leaves three.
    EXPECT_EQ(GameHUD::instance->coinBags().size(), 3U);
    EXPECT_EQ(savedStep(Lesson::goldTip), 1);
    expectEverythingBack();
}

INSTANTIATE_TEST_SUITE_P(, TruckTips, testing::Bool(),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

TEST_F(TruckLesson, TheBurntFoodTipIsNotRepeatedAfterARestartInItsMiddle) {
    earlierRun([this] {
        openWithCounter(39, 6);
        burnBacon();
        step(2);
        // The press is never released, so this run ends with the tip in its middle, stored as 1.
        press(pointOn(find("baconGrill/bacon")));
    });
    // Only guideIndex is preset again. The tip's own counter is the one the earlier run stored,
    // and it has to stay at 1 without the tip being offered anew.
    openWithCounter(39, 6);
    tap("baconTray");
    wait(25);
    EXPECT_EQ(GuideManange::guideBurntIndex, 1);
    EXPECT_FALSE(lessons::running());
}

TEST_F(TruckLesson, TheMoneyTipIsNotSpentOnABagLeftAtClosingTime) {
    openWithCounter(39, 6);
    for (std::size_t seat = 0; seat < 3; ++seat)
        leaveACoinBag(seat);
    // The last guest orders two kele and gets one, so he is still seated when the level closes and
    // leaves his bag only as he is sent out.
    GuestControl& last = GuestManager::instance->admit(3, {{FoodType::kele, FoodType::kele}, {{}, {}}});
    waitUntil([&last] { return last.isSeated(); });
    last.isEat(*last.order().at(0).icon);
    // The end is declared before the guests go, so that the fourth bag falls after closing time.
    // Four bags would otherwise bring the tip and move its counter from 0.
    GameHUD::instance->isEnd = true;
    GuestManager::instance->guestsGoOut();
    step(2);
    ASSERT_EQ(GameHUD::instance->coinBags().size(), 4U);
    EXPECT_FALSE(lessons::running());
    EXPECT_EQ(GuideManange::guideGoldIndex, 0);
}

TEST_F(TruckLesson, TheFirstCoinBagIsAnnouncedForASecondAndEnjoyedForFour) {
    openWithCounter(5, 1);
    follow(Lesson::truck, Manner::hasty, 12);
    step();
    drag(find("plates/sandwich").worldPosition(), Vec2{-225, 100});
    step(2);
    tap(Vec2{});
    EXPECT_FALSE(isShown("lesson/finger"));
    tap("bag");
    EXPECT_FALSE(isShown("lesson/talk"));
    // The two looks stand on either side of four seconds after the tap on the bag: 14 at 3.8 and
    // 15 at 4.1.
    wait(3.8);
    EXPECT_EQ(GuideManange::guideIndex, 14);
    wait(0.3);
    EXPECT_EQ(GuideManange::guideIndex, 15);
}

TEST_F(TruckLesson, EndsWhenItsTargetIsGoneAndStillFillsTheCups) {
    expectToBeCutShort();
    openWithCounter(5, 1);
    follow(Lesson::truck, Manner::hasty, 10);
    find("baconGrill/bacon").destroy();
    wait(1.5);
    // The level's section runs from 5 up to 20, so a section cut short is saved at its end and
    // does not come back.
    EXPECT_EQ(savedStep(Lesson::truck), 20);
    expectEverythingBack();
    EXPECT_TRUE(isShown("sodaMachine/soda"));
}

TEST_F(TruckLesson, EndsWhenTheCustomerWouldRefuseTheDish) {
    expectToBeCutShort();
    openWithCounter(5, 1);
    follow(Lesson::truck, Manner::hasty, 12);
    // The plate is changed under the lesson while step 12 waits for it to be served. The section
    // then ends at 20, as it does for a lost target.
    find("plates/sandwich").require<FoodPlateControl>().setState(1);
    wait(1.5);
    EXPECT_EQ(savedStep(Lesson::truck), 20);
    expectEverythingBack();
}

TEST_F(TruckLesson, ATapOnWhatIsOnlyShownTurnsThePage) {
    openWithCounter(42, 14);
    wait(4);
    tap(find("ketchupStand").worldPosition());
    EXPECT_EQ(savedStep(Lesson::truck), 43);
}

/// A level opens with the counter where the player left it.
struct Opening {
    int counter;
    /// Counted from 1.
    int level;
    /// Where the counter stands when nothing begins.
    int counterAfter;
    // When this is true, counterAfter is not compared.
    bool begins;
};

class TruckLevelOpening : public TruckLesson, public testing::WithParamInterface<Opening> {};

// For example, 32 lies inside the section from 31 to 39, so it moves on to 39 and nothing begins.
// A counter of 31 has not entered that section yet: level 5 begins it, while level 6 leaves the
// counter at 31.
TEST_P(TruckLevelOpening, CountsASectionLeftInItsMiddleAsDoneAndBeginsOnlyTheOneThatTheLevelCarries) {
    const Opening& opening = GetParam();
    openWithCounter(opening.counter, opening.level);
    EXPECT_EQ(lessons::running(), opening.begins);
    if (!opening.begins) {
        EXPECT_EQ(GuideManange::guideIndex, opening.counterAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(, TruckLevelOpening,
                         testing::Values(Opening{32, 5, 39, false}, Opening{38, 6, 39, false},
                                         Opening{40, 9, 42, false}, Opening{41, 2, 42, false}, Opening{31, 5, 31, true},
                                         Opening{31, 6, 31, false}, Opening{39, 9, 39, true},
                                         Opening{43, 17, 43, true}),
                         [](const auto& info) {
                             // Two rows share the counter 31, so the level is needed to keep the
                             // names apart.
                             return fmt::format("Step{}Level{}", info.param.counter, info.param.level);
                         });

/// The food truck's kitchen in a challenge, whose orders are not those that the lesson is written for.
class TruckChallenge : public ChallengeTest {
protected:
    // With lessons switched off, the check that no section begins would pass for nothing and the
    // tip could not come.
    TruckChallenge() { set("isShowGuide", "true"); }
};

TEST_F(TruckChallenge, BeginsNoSectionOfTheLessonButStillTheMoneyTip) {
    preset("guideIndex", 5);
    enterLevel();
    EXPECT_FALSE(lessons::running());

    GuestManager::instance->setEnabled(false);
    for (std::size_t seat = 0; seat < 4; ++seat) {
        // The same course as in leaveACoinBag(), which belongs to a fixture that this one does not
        // derive from.
        GuestControl& guest = GuestManager::instance->admit(seat, {{FoodType::kele}, {{}}});
        waitUntil([&guest] { return guest.isSeated(); });
        guest.isEat(*guest.order().at(0).icon);
    }
    step(2);
    EXPECT_TRUE(lessons::running());
    EXPECT_TRUE(isShown("lesson/talk"));
    EXPECT_EQ(GuideManange::guideIndex, 5);
}

TEST_F(TruckLesson, LosingTheFocusDuringADragStepsBack) {
    openWithCounter(5, 1);
    follow(Lesson::truck, Manner::hasty, 12);
    press(pointOn(find("plates/sandwich")));
    move({400, -100});
    EXPECT_EQ(GuideManange::guideIndex, 13);
    // Step 13 lasts while the sandwich is in the hand. Losing the focus ends the drag, so the
    // lesson is back at 12 and can be followed from there to its end at 19.
    setFocus(false);
    setFocus(true);
    EXPECT_THAT(follow(Lesson::truck), ElementsAre(12, 13, 14, 15, 16, 17, 18, 19));
}

} // namespace
} // namespace test
