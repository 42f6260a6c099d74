/*
 * Tests the shared stations on a small kitchen template: machines that fill a stack or a slot, the
 * portions in a stack, and a pan that can burn its food. SetUp begins a sandwich on plates/place0,
 * which takes one base as its step 0 and refuses a second. Several cases rely on that refusal to
 * see whether food returns to its source without a fee.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/kitchens/common/batch_machine.h"
#include "game/kitchens/common/cook_station.h"
#include "game/level/context/game_manager.h"
#include "game/level/counter/rubbish_control.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/screen/game_hud.h"
#include "game/level/sources/stack.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;

/// A cook station with nothing of its own but its two pictures.
class TestPan : public CookStation {
    // Both pictures are set on each call, so neither shows in any state but cooked or burnt.
    void showState() override {
        i_trans_cooked->setActive(getFoodState() == CookState::cooked);
        i_trans_burnt->setActive(getFoodState() == CookState::burnt);
    }
};

const Registered<TestPan> registered{"TestPan"};

/// Every station here takes five seconds and opens one place, and what it makes is the base of a sandwich.
class Stations : public KitchenTest {
protected:
    void SetUp() override {
        startLevel(10, {{"0_2", 1}});
        closeTheStreet();
        Template::load("kitchen/stations").create(find("kitchen"));
        tap("breadTray");
    }

    static Object& plate() { return dishAt("plates/place0").object(); }
    static Stack& stack(std::string_view name = "stack") { return find(name).require<Stack>(); }
};

TEST_F(Stations, AStackGivesPortionsOnlyOnceItsMachineHasFilledIt) {
    drag(find("stack"), plate());
    EXPECT_FALSE(dishAt("plates/place0").hasStep(0));

    tap("riceCooker");
    // Cooking takes 5 s, but the portions need a moment more to arrive: none at 5.3 s, and they
    // are there at 5.6 s.
    wait(5.3);
    EXPECT_EQ(stack().portions(), 0);
    wait(0.3);
    drag(find("stack"), plate());
    EXPECT_TRUE(dishAt("plates/place0").hasStep(0));
    drag(find("stack"), plate());
    // Of three portions one became the base and the second was refused: 3 - 1 = 2. Binning one
    // then leaves a single portion, left0.
    EXPECT_EQ(stack().portions(), 2) << "a refused portion goes back";
    EXPECT_EQ(throwAway(find("stack")), 5);
    EXPECT_TRUE(isShown("stack/left0"));
    EXPECT_FALSE(isShown("stack/left1") || isShown("portion"));
}

TEST_F(Stations, APortionThatItsPlateRefusesGoesBackEvenWithTheBinUnderThePointer) {
    stack().setNumFull();
    drag(find("stack"), plate());
    ASSERT_TRUE(dishAt("plates/place0").hasStep(0));
    const int takings = GameHUD::instance->takings();
    hold(find("stack"), plate());
    // Set by hand after the hold, so that the release finds both the refusing plate and the bin.
    // The refusal has to win, which returns the portion and leaves the takings alone.
    GameManager::instance->tempRubbish = find("bin").require<RubbishControl>();
    release();
    EXPECT_EQ(stack().portions(), 2);
    EXPECT_EQ(GameHUD::instance->takings(), takings) << "no fee";
}

TEST_F(Stations, APortionDoesNotReturnToAStackThatWasRefilledMeanwhile) {
    stack().setNumFull();
    press(pointOn(find("stack")));
    // The refill comes while one portion is in hand. Putting that one back as well would make 3 +
    // 1 = 4.
    stack().setNumFull();
    release();
    EXPECT_EQ(stack().portions(), 3);

    stack("riceStack").setNumFull();
    EXPECT_EQ(stack("riceStack").portions(), 2) << "one batch of its machine";
}

TEST_F(Stations, AWaffleIsUsedUpByAPlateOrTheBinWhichFreesItsSlot) {
    const auto bake = [&] {
        tap("waffleMachine");
        wait(5.5);
    };
    bake();
    bake();
    // With its one slot taken, the second round serves nothing more, and no waffle is waiting once
    // the first has gone.
    EXPECT_EQ(timesPlayed("serve"), 1);
    drag(find("waffle"), plate());
    EXPECT_FALSE(isShown("waffle"));

    bake();
    // The plate already has its base, so this waffle goes back to its slot and has to be binned to
    // free it.
    drag(find("waffle"), plate());
    EXPECT_EQ(throwAway(find("waffleMachine/place0/waffle")), 5);
    EXPECT_FALSE(isShown("waffle"));
}

TEST_F(Stations, ALessonHurriesEveryMachineButTheSteamer) {
    GuideManange::isDoGuide = true;
    for (const char* machine : {"riceCooker", "waffleMachine", "steamer"})
        tap(machine);
    // Half of the usual five seconds is enough for the cooker and the waffle machine in a lesson.
    // The steamer is still raw then and is done by 5.2 s, its whole time.
    wait(2.5);
    EXPECT_EQ(stack().portions(), 3);
    EXPECT_TRUE(isShown("waffle"));
    EXPECT_TRUE(isShown("steamer/raw"));
    wait(2.7);
    EXPECT_TRUE(isShown("steamer/place0/popcorn"));
    EXPECT_FALSE(isShown("steamer/raw"));
}

TEST_F(Stations, ACookStationHandsOverWhatIsCookedAndBinsWhatIsBurnt) {
    auto& pan = find("pan").require<CookStation>();
    EXPECT_TRUE(pan.startWorking());
    EXPECT_FALSE(pan.startWorking());
    // Cooking takes 5 s, and 6.1 s more burns the food. The second round stops at 5.5 s more, when
    // it can still be served.
    wait(5 + 6.1);
    drag(pan.object(), plate());
    EXPECT_TRUE(isShown("pan/burnt"));
    EXPECT_EQ(timesPlayed("burnt-loop"), 1);
    EXPECT_EQ(progressOf("task_80"), 1);
    EXPECT_FALSE(GameHUD::instance->isBurned);
    EXPECT_EQ(throwAway(pan.object()), 10);

    EXPECT_TRUE(pan.startWorking());
    wait(5 + 5.5);
    drag(pan.object(), plate());
    EXPECT_TRUE(dishAt("plates/place0").hasStep(0));
    EXPECT_FALSE(pan.isWorking() || isShown("cooked") || isShown("pan/timer"));
}

} // namespace
} // namespace test
