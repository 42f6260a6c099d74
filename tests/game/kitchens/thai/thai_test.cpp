/*
 * Plays the kitchen that KitchenTest opens for the number 6 through taps, drags and waits, then
 * reads back what is shown, how food is cooking and what was counted. Nearly every test starts
 * with openKitchen, since the helpers act on the kitchen then open. The helpers build on each
 * other: a bowl needs a shell, and a shell needs a finished batch of pineapples. The campaign at
 * the end leaves play to the test player.
 */
#include "game/kitchens/thai/shop6_make_food_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/cookable.h"
#include "game/level/food/food_plate_control.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class Thai : public KitchenTest {
protected:
    Thai() : KitchenTest(6) {}

    // The wait covers the whole batch, so pieces and shells are out when this returns.
    void cutPineapples() {
        tap("pineappleCrate");
        wait(4.5);
    }

    void fryRice() {
        tap("riceTray");
        wait(6.5);
    }

    void bringShrimp(std::string_view station) { addFrom("shrimpTray", find(station)); }

    void waitUntilCooked(std::string_view station) {
        waitUntil([station] { return stateOf(station) == CookState::cooked; });
    }

    // A batch comes first because the bowl is made from shell0. The result is whatever dish lies
    // on bowls/place0, so that place must be free beforehand.
    FoodPlateControl& placeBowl() {
        cutPineapples();
        tap("shell0");
        wait(0.3);
        return dishAt("bowls/place0");
    }
};

TEST_F(Thai, OpensStationsAndPlacesByProgressAndUpgrade) {
    openKitchen(1, {{"5_0", 1}});
    cutPineapples();
    expectShown({"trays/place1", "trays/lock2", "grills/closed", "pots/closed", "riceTray/closed"});
    expectHidden({"trays/lock1", "trays/place2", "shell0", "bowls", "griddle", "riceStack", "grill0", "pot0",
                  "retainers", "shrimpTray/helping"});
    // With the bowls still hidden the call has to report failure, and the missing sound shows that
    // nothing was put down.
    EXPECT_FALSE(Shop6MakeFoodManager::instance->spawnBoluoWan());
    EXPECT_EQ(timesPlayed("bowl"), 0);

    openKitchen(19, {{"5_7", 2}, {"5_10", 1}});
    EXPECT_TRUE(itemOn("retainers/place1"));
    expectShown({"grill1", "pot0", "pots/lock1", "retainers/lock2", "bowls/lock1", "shellRack/lock1"});
    expectHidden({"grills/lock1", "pots/lock0", "pot1", "retainers/lock1"});
}

TEST_F(Thai, ABatchOfPineapplesFillsWhatIsFree) {
    openKitchen(lateLevel, {{"5_3", 1}, {"5_0", 2}, {"5_4", 2}});
    // The machine itself starts the batch, so the crate tapped inside cutPineapples finds it
    // running. One batch gives two pieces and two shells: numbers 0 and 1 fill, number 2 stays
    // empty.
    tap("pineappleMachine");
    cutPineapples();
    EXPECT_EQ(progressOf("5_7"), 1) << "the second tap found it busy";
    EXPECT_TRUE(itemOn("trays/place1") && isShown("shell1"));
    EXPECT_FALSE(itemOn("trays/place2") || isShown("shell2"));

    // This piece is in the hand when the second batch ends. Its place must still count as taken:
    // the batch goes to place2, and the released piece returns to place0.
    const Object* carried = itemOn("trays/place0");
    tap("pineappleCrate");
    hold(*carried, find("riceTray"));
    wait(4);
    release();
    EXPECT_EQ(itemOn("trays/place0"), carried);
    EXPECT_TRUE(itemOn("trays/place2") && isShown("shell2"));
}

TEST_F(Thai, AShellStaysWhileTheCounterIsFull) {
    openKitchen();
    const FoodPlateControl& bowl = placeBowl();
    EXPECT_FALSE(isShown("shell0"));
    cutPineapples();
    tap("shell0");
    EXPECT_TRUE(isShown("shell0"));
    EXPECT_EQ(itemOn("bowls/place0"), &bowl.object());
}

TEST_F(Thai, MakesAndSellsFriedRiceWithEverything) {
    openKitchen();
    FoodPlateControl& bowl = placeBowl();
    fryRice();
    drag(find("riceStack"), bowl.object());
    EXPECT_EQ(portionsIn("riceStack"), 1);
    bringShrimp("grill0");
    // Besides making rice, these 6.5 seconds cook the shrimp on grill0, which is dragged off below
    // without a wait of its own.
    fryRice();
    // The first batch gave 2 portions and one was used. The next sets the stack to 2 again instead
    // of adding up to 3.
    EXPECT_EQ(portionsIn("riceStack"), 2) << "a batch replaces what was left";
    drag(find("grill0"), bowl.object());
    drag(*itemOn("trays/place0"), bowl.object());
    EXPECT_THAT(bowl.stepState, ElementsAre(true, true, true));
    EXPECT_EQ(bowl.getPrice(), 44 + 22 + 26);
    EXPECT_EQ(stateOf("grill0"), CookState::empty);

    const GuestControl& guest = seatGuest({{FoodType::shop6_boluofan, {1, 1, 1}}});
    drag(bowl.object(), guest.object());
    EXPECT_FALSE(itemOn("bowls/place0"));
}

TEST_F(Thai, AShrimpBurnsOnTheGrillButNotInTheHand) {
    openKitchen();
    const FoodPlateControl& bowl = placeBowl();
    bringShrimp("grill0");
    waitUntilCooked("grill0");
    wait(10);
    // A second shrimp on a taken grill must change nothing. Had it restarted the cooking, the
    // first would not burn so soon after the release below.
    bringShrimp("grill0");
    hold(find("grill0"), find("riceTray"));
    // Twenty seconds in the hand would be more than enough to burn it. The timer stands still
    // meanwhile, so after the 10 seconds before, 2.5 more on the grill finish it.
    wait(20);
    release();
    EXPECT_EQ(stateOf("grill0"), CookState::cooked);
    wait(2.5);
    EXPECT_TRUE(isShown("grill0/burnt"));
    EXPECT_EQ(progressOf("task_80"), 1);

    drag(find("grill0"), bowl.object());
    EXPECT_FALSE(bowl.hasStep(1));
    EXPECT_EQ(throwAway(find("grill0")), 10);
    EXPECT_EQ(stateOf("grill0"), CookState::empty);
}

TEST_F(Thai, APotBoilsOnceItHasBothInputsInEitherOrder) {
    openKitchen(lateLevel, {{"5_9", 2}});
    tap("soupBase");
    bringShrimp("pot1");
    EXPECT_TRUE(isShown("pot0/broth") && isShown("pot1/shrimp"));
    EXPECT_EQ(stateOf("pot0"), CookState::empty);
    EXPECT_EQ(stateOf("pot1"), CookState::empty);

    // pot0 already has broth, so this tap fills pot1, completing its shrimp. The shrimp on the
    // next line completes pot0, and the third tap finds no pot to fill and plays no ladle.
    tap("soupBase");
    bringShrimp("pot0");
    EXPECT_EQ(stateOf("pot0"), CookState::cooking);
    EXPECT_EQ(stateOf("pot1"), CookState::cooking);
    tap("soupBase");
    EXPECT_EQ(timesPlayed("ladle"), 2);
}

TEST_F(Thai, SoupGoesIntoAnEmptyBowlAndServedBowlsAreReplaced) {
    openKitchen();
    // Pours into whatever lies on retainers/place0. The drag does nothing if that bowl is full,
    // which the second call relies on.
    const auto boilAndPour = [this] {
        tap("soupBase");
        bringShrimp("pot0");
        waitUntilCooked("pot0");
        drag(find("pot0"), *itemOn("retainers/place0"));
    };
    boilAndPour();
    EXPECT_TRUE(dishAt("retainers/place0").hasStep(0));
    EXPECT_FALSE(isShown("pot0/broth") || isShown("pot0/shrimp") || isShown("pot0/soup"));

    boilAndPour();
    EXPECT_TRUE(isShown("pot0/soup")) << "the bowl was full";
    const GuestControl& guest = seatGuest({{FoodType::shop6_tang, {1}}});
    drag(*itemOn("retainers/place0"), guest.object());
    // Half a second after the sale dishAt finds a bowl there again, this time without soup.
    wait(0.5);
    EXPECT_FALSE(dishAt("retainers/place0").hasStep(0));

    wait(12);
    drag(find("pot0"), *itemOn("retainers/place0"));
    EXPECT_TRUE(isShown("pot0/scorched"));
    EXPECT_EQ(throwAway(find("pot0")), 10);
    // Broth alone leaves a pot in the empty state. If the bin had left the old shrimp inside, this
    // tap would start it cooking.
    tap("soupBase");
    EXPECT_EQ(stateOf("pot0"), CookState::empty) << "the old shrimp went with the soup";
}

TEST_F(Thai, TheLessonGetsOneReadyBowlAtATime) {
    openKitchen(11);
    Shop6MakeFoodManager& kitchen = *Shop6MakeFoodManager::instance;
    kitchen.creatBoluoFanForGuide();
    const Object* first = itemOn("bowls/place0");
    // Comparing addresses shows that the second call kept the first bowl and did not swap in an
    // equal one.
    kitchen.creatBoluoFanForGuide();
    EXPECT_EQ(itemOn("bowls/place0"), first);
    EXPECT_THAT(dishAt("bowls/place0").stepState, ElementsAre(true, false, false));

    wait(0.3);
    throwAway(*first);
    kitchen.creatBoluoFanForGuide();
    EXPECT_TRUE(itemOn("bowls/place0"));
}

TEST_F(Thai, ThreeQuickCoconutsMakeAStreak) {
    openKitchen(1);
    const std::pair<FoodType, std::vector<int>> coconut{FoodType::shop6_yezhi, {0}};
    // The same food three times makes three separate entries, and each drag fills one of them.
    const GuestControl& guest = seatGuest({coconut, coconut, coconut});
    for (int sale = 0; sale < 3; ++sale)
        drag(find("coconutTub"), guest.object());
    wait(4);
    EXPECT_EQ(progressOf("5_11"), 1);
}

// An empty subclass gives the long run a suite name of its own, which a test filter can pick or
// leave out.
class ThaiCampaign : public Thai {};

TEST_F(ThaiCampaign, TheTestPlayerWinsEveryLevelAndServesTheWholeMenu) {
    expectToWinLevels(1, 40);
    // Read after the last win. Customers who leave unserved do not raise guestCount, so equality
    // means that nobody was lost.
    EXPECT_EQ(GameManager::guestCount, GameManager::instance->data_guestMaxNum) << "the last level has the whole menu";
    EXPECT_THAT(sold[FoodType::shop6_boluofan], ElementsAre(0, 1, 2));
    EXPECT_TRUE(sold.contains(FoodType::shop6_boluo) && sold.contains(FoodType::shop6_tang) &&
                sold.contains(FoodType::shop6_yezhi));
}

} // namespace
} // namespace test
