/*
 * Plays the kitchen that KitchenTest opens by default: meat goes from tray to grill to dish,
 * toppings follow, and the dish ends with a customer or in the bin. The tests drive it by touch
 * and measure it by waiting set times, so many of them rest on how long cooking, burning, filling
 * and streaks take. Handles are used where an object may be destroyed during the test, plain
 * references where it should live on. The last tests let the test player run whole levels.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/drinks_control.h"
#include "game/level/food/food_item_control.h"
#include "game/level/food/place.h"
#include "game/level/screen/game_hud.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class Truck : public KitchenTest {
protected:
    // Looks at the four names prefix0 to prefix3 and at nothing beyond them.
    static int countShown(const std::string& prefix) {
        int count = 0;
        for (int index = 0; index < 4; ++index)
            count += isShown(prefix + std::to_string(index)) ? 1 : 0;
        return count;
    }

    // The place must be the one that the tap will fill, since the meat is looked up there right
    // after it. The result is cooked but still on the grill, where its time to burning goes on.
    FoodItemControl& cook(std::string_view tray, std::string_view place) {
        tap(tray);
        auto& meat = itemOn(place)->require<FoodItemControl>();
        waitUntil([&meat] { return meat.getFoodState() == CookState::cooked; });
        return meat;
    }

    // Needs place0 free on both plates and grill. The bread is tapped first because C++ does not
    // fix which argument of drag is evaluated first, so the plate has to exist before either of
    // them.
    FoodPlateControl& makeSandwich() {
        tap("breadTray");
        drag(cook("baconTray", "baconGrill/place0").object(), dishAt("plates/place0").object());
        return dishAt("plates/place0");
    }

    void addTopping(std::string_view source, FoodPlateControl& dish) { drag(find(source), dish.object()); }

    // Looks the cup up anew on each call, so a caller gets the one standing there now.
    DrinksControl& cup(int slot) {
        return itemOn("sodaMachine/place" + std::to_string(slot))->require<DrinksControl>();
    }
};

TEST_F(Truck, OpensPlacesAndLocksByUpgradeAndProgress) {
    openKitchen(1, {{"0_2", 2}, {"0_8", 1}});
    // An upgrade at level n opens n + 1 places: 0_2 at 2 gives three plates and leaves the fourth
    // locked.
    EXPECT_EQ(countShown("plates/place"), 3);
    EXPECT_EQ(countShown("plates/lock"), 1);
    EXPECT_TRUE(isShown("plates/lock3"));
    // The same upgrade 0_8 at 1 opens two boxes at level 14 below. Here progress holds them back,
    // so not even their locks are shown.
    EXPECT_EQ(countShown("boxes/place") + countShown("boxes/lock"), 0);
    for (const char* locked : {"chickenTray/open", "saladTray/helping", "bottle", "popcornMachine"})
        EXPECT_FALSE(isShown(locked)) << locked;
    EXPECT_TRUE(isShown("noKetchup"));

    openKitchen(14, {{"0_8", 1}, {"0_6", 2}});
    EXPECT_EQ(countShown("boxes/place"), 2);
    EXPECT_EQ(countShown("boxes/lock"), 2);
    EXPECT_EQ(countShown("chickenGrill/place"), 3);
    EXPECT_TRUE(canReach(find("bottle")));
    EXPECT_FALSE(isShown("noKetchup"));
    EXPECT_FALSE(isShown("broccoliTray/helping"));
}

TEST_F(Truck, PutsOutNothingWhenEveryPlaceInUseIsTaken) {
    openKitchen(lateLevel, {{"0_2", 1}});
    for (int taps = 0; taps < 3; ++taps)
        tap("breadTray");
    // Upgrade level 1 means two plates, so the third tap must add neither a plate nor a sound.
    EXPECT_EQ(find("plates").getAll<FoodPlateControl>().size(), 2U);
    EXPECT_EQ(timesPlayed("bread"), 2);
}

TEST_F(Truck, ADishIsEatenOnlyWithExactlyTheToppingsOrdered) {
    openKitchen(lateLevel, {{"0_3", 1}, {"0_15", 2}});
    // A handle turns false once its object is destroyed, so it can be asked after the dish is
    // eaten. A reference would dangle.
    const Handle<FoodPlateControl> sandwich = makeSandwich();
    const Vec2 home = sandwich->object().worldPosition();
    const GuestControl& guest = seatGuest({{FoodType::sanmingzhi, {0, 1}}});
    // The icon must not catch touches that are meant for the customer.
    EXPECT_FALSE(canReach(guest.order()[0].icon->object()));

    // The order {0, 1} wants cheese besides the bacon, so this sandwich is refused. It has to be
    // back at its place in its normal size, and the ASSERT stops the test before a dead handle is
    // used.
    drag(sandwich->object(), guest.object());
    ASSERT_TRUE(sandwich);
    EXPECT_LT((sandwich->object().worldPosition() - home).length(), 0.01F);
    EXPECT_EQ(sandwich->object().scale().x, 1);

    addTopping("cheeseTray/helping", *sandwich);
    drag(sandwich->object(), guest.object());
    EXPECT_FALSE(sandwich);
    // The sum is 23. In the bin test below bacon counts 7 and cheese 6, so the two upgrades opened
    // here raise them to 9 and 10.
    EXPECT_EQ(guest.order()[0].price, 4 + 9 + 10) << "bread, bacon and cheese, each at its own level";
}

TEST_F(Truck, AToppingNeedsItsOwnDishWithTheBaseOnIt) {
    openKitchen();
    tap("boxTray");
    FoodPlateControl& box = dishAt("boxes/place0");
    // A dish grows to 1.2 under a topping it can take. This box has no chicken yet, so it stays at
    // 1 and the release adds nothing.
    hold(find("bottle"), box.object());
    EXPECT_EQ(box.object().scale().x, 1);
    release();
    drag(cook("baconTray", "baconGrill/place0").object(), box.object());
    EXPECT_THAT(box.stepState, ElementsAre(false, false, false));

    drag(cook("chickenTray", "chickenGrill/place0").object(), box.object());
    addTopping("saladTray/helping", box);
    hold(find("bottle"), box.object());
    EXPECT_FLOAT_EQ(box.object().scale().x, 1.2F);
    release();
    addTopping("bottle", box);
    // Chicken, salad and two goes of ketchup leave only two flags set, and the ketchup is shown:
    // the salad was not taken, and the second ketchup neither changed the box nor played a sound.
    EXPECT_THAT(box.stepState, ElementsAre(true, true, false));
    EXPECT_TRUE(isShown("chickenBox/ketchup"));
    EXPECT_EQ(timesPlayed("sauce"), 1);
}

TEST_F(Truck, MeatCooksWarnsAndBurnsButNotInTheHand) {
    openKitchen();
    tap("breadTray");
    tap("baconTray");
    const Handle<FoodItemControl> bacon = itemOn("baconGrill/place0")->require<FoodItemControl>();
    // Finds the ring again at each call, so it reads the sprite of that moment.
    const auto ring = [] { return find("bacon/timer/back").require<Image>().sprite()->name; };
    // Bacon takes about 5 seconds, and until then it cannot be picked up.
    wait(4.9);
    EXPECT_FALSE(canReach(bacon->object()));
    wait(9);
    // Now 13.9 seconds have passed on the grill, just short of the change of ring.
    EXPECT_EQ(ring(), "level/ring-back-1");

    press(pointOn(bacon->object()));
    // Time in the hand does not count. After the release the grill time is 14.2, then 16.7 with
    // the bacon still good, then 17.2 with it burnt.
    wait(20);
    release();
    wait(0.3);
    EXPECT_EQ(ring(), "level/ring-back-2");
    wait(2.5);
    EXPECT_EQ(bacon->getFoodState(), CookState::cooked);
    wait(0.5);
    EXPECT_EQ(bacon->getFoodState(), CookState::burnt);
    EXPECT_TRUE(GameHUD::instance->isBurned);
    EXPECT_EQ(progressOf("task_80"), 1);

    drag(bacon->object(), dishAt("plates/place0").object());
    EXPECT_FALSE(dishAt("plates/place0").hasStep(0));
    // Integer division: a price of 7 costs 3.
    EXPECT_EQ(throwAway(bacon->object()), 7 / 2);
    EXPECT_FALSE(itemOn("baconGrill/place0"));
}

TEST_F(Truck, TheFirstBurnLosesAChallengeThatForbidsIt) {
    openKitchen();
    const FoodItemControl& bacon = cook("baconTray", "baconGrill/place0");
    // Forbidden only once the bacon is cooked, so the first burn in this level is the one waited
    // for below.
    forbidBurning();
    waitUntil([&] { return bacon.getFoodState() == CookState::burnt; });
    EXPECT_TRUE(GameHUD::instance->isEnd);
    EXPECT_FALSE(GameHUD::instance->isActivityWin);
}

TEST_F(Truck, NothingBurnsWithTheNoBurnBooster) {
    openKitchen();
    // The choice is made with the kitchen already open, and still protects meat put on the grill
    // afterwards.
    PropManager::selectPropList.at(static_cast<std::size_t>(Booster::noBurn)) = true;
    const FoodItemControl& chicken = cook("chickenTray", "chickenGrill/place0");
    // Bacon in the test above burns about 12 seconds after it is cooked, so 20 are well past that.
    wait(20);
    EXPECT_EQ(chicken.getFoodState(), CookState::cooked);
}

TEST_F(Truck, TheBinTakesHalfThePrice) {
    openKitchen();
    FoodPlateControl& sandwich = makeSandwich();
    addTopping("saladTray/helping", sandwich);
    // Bread, bacon and salad make 15, and half of it is cut down to 7.
    EXPECT_EQ(throwAway(sandwich.object()), (4 + 7 + 4) / 2);
    EXPECT_EQ(throwAway(find("cheeseTray/helping")), 6 / 2);
    // A helping is replaced at once and a cup is only emptied, so both can be used again after the
    // bin.
    EXPECT_TRUE(canReach(find("cheeseTray/helping")));
    waitUntil([&] { return cup(0).isFull(); });
    EXPECT_EQ(throwAway(cup(0).object()), 6 / 2);
    EXPECT_FALSE(cup(0).isFull());
}

TEST_F(Truck, APressOnTheSodaMachineTakesTheOldestFullCup) {
    openKitchen(lateLevel, {{"0_1", 1}});
    const GuestControl& guest = seatGuest({{FoodType::kele, {0}}, {FoodType::kele, {0}}, {FoodType::kele, {0}}});
    // A point on the machine itself, away from its centre, so that the drag does not start on a
    // chosen cup.
    const Vec2 tank = find("sodaMachine").worldPosition() + Vec2{0, 50};
    EXPECT_EQ(countShown("sodaMachine/place"), 2);
    waitUntil([&] { return cup(1).isFull(); });

    drag(tank, pointOn(guest.object()));
    EXPECT_FALSE(cup(0).isFull());
    // Cup 0 is full again here, but cup 1 has been full for longer. The second drag must therefore
    // take cup 1: the order of filling decides, not the slot number.
    waitUntil([&] { return cup(0).isFull(); });
    drag(tank, pointOn(guest.object()));
    EXPECT_TRUE(cup(0).isFull());
    EXPECT_FALSE(cup(1).isFull());
    EXPECT_EQ(progressOf("task_32"), 2);
}

TEST_F(Truck, PopcornFillsTheFreePlacesAndKeepsOneForTheBucketInTheHand) {
    openKitchen(lateLevel, {{"0_13", 1}});
    const auto buckets = [] {
        // Counts in the whole scene and not just on the rack, so a bucket in the hand is included.
        return std::ranges::count_if(Scenes::root().getAll<FoodPlateControl>(),
                                     [](const FoodPlateControl* item) { return item->foodType == FoodType::baomihua; });
    };
    tap("popcornMachine");
    wait(3);
    // Halfway through the batch this tap must do nothing. A restart would play the loop twice and
    // leave too little time for the two buckets expected 3.6 seconds later.
    tap("popcornMachine");
    wait(3.6);
    EXPECT_EQ(buckets(), 2);
    EXPECT_EQ(timesPlayed("popcorn-loop"), 1);

    throwAway(*itemOn("rack/place1"));
    tap("popcornMachine");
    // The held bucket leaves place0 looking empty while the batch ends. Only place1 may be filled,
    // or there would be three buckets and none could go home.
    hold(*itemOn("rack/place0"), find("sodaMachine"));
    wait(7);
    release();
    EXPECT_EQ(buckets(), 2);
    EXPECT_TRUE(itemOn("rack/place0") && itemOn("rack/place1"));
}

TEST_F(Truck, AStreakCountsOnceForEnoughSalesWithinItsWindow) {
    openKitchen();
    // Reports sales straight to the manager, without customers, so that only the gaps between them
    // matter.
    const auto sell = [&](int count, double thenWait) {
        for (int sale = 0; sale < count; ++sale)
            GameManager::saleFood(FoodType::sanmingzhi);
        wait(thenWait);
    };
    sell(1, 6.1);
    sell(1, 6.1);
    EXPECT_EQ(progressOf("0_23"), 0);
    // A gap of 5.5 seconds keeps the streak alive where 6.1 ended it. These four sales in a row
    // count once, not once for each further sale.
    sell(1, 5.5);
    sell(3, 1);
    EXPECT_EQ(progressOf("0_23"), 1);
    EXPECT_EQ(progressOf("0_22"), 0);
}

TEST_F(Truck, APauseInTheMiddleOfADragStopsTheKitchenAndSendsTheDishHome) {
    openKitchen();
    FoodPlateControl& sandwich = makeSandwich();
    const GuestControl& guest = seatGuest({{FoodType::sanmingzhi, {0, 0}}});
    tap("baconTray");
    wait(1);
    hold(sandwich.object(), guest.object());
    // The pause comes with the finger still down. The dish must be home although the release
    // follows 30 seconds later, and the bacon, which needs about 5 seconds, must still be cooking.
    back();
    wait(30);
    release();
    EXPECT_EQ(sandwich.object().parent(), &find("plates/place0"));
    EXPECT_EQ(itemOn("baconGrill/place0")->require<FoodItemControl>().getFoodState(), CookState::cooking);

    const int sizzles = timesPlayed("sizzle-loop");
    click("GameHUD.closePause");
    // The pause window needs time to go, and until then the sandwich cannot be touched.
    waitUntil([&] { return canReach(sandwich.object()); });
    EXPECT_EQ(timesPlayed("sizzle-loop"), sizzles + 1);
    drag(sandwich.object(), guest.object());
    EXPECT_TRUE(guest.order()[0].eaten);
}

TEST_F(Truck, LeavingInTheMiddleOfADragLeavesNothingBehind) {
    openKitchen();
    hold(makeSandwich().object(), find("bin"));
    // The new level opens while the old sandwich hangs over the bin. The release must not count as
    // throwing something away, nor disturb the next drag.
    openKitchen();
    release();
    EXPECT_EQ(progressOf("task_75"), 0);
    EXPECT_TRUE(makeSandwich().hasStep(0));
}

TEST_F(Truck, InALessonMeatCooksFastAndNeverBurnsAndDishesStayOutOfTheBin) {
    openKitchen();
    GuideManange::isDoGuide = true;
    tap("baconTray");
    const auto& bacon = itemOn("baconGrill/place0")->require<FoodItemControl>();
    // In a lesson the usual 5 seconds shrink to a third, about 1.7, and a tenth is added as
    // margin.
    wait(5 / 3.0 + 0.1);
    EXPECT_EQ(bacon.getFoodState(), CookState::cooked);
    wait(20);
    EXPECT_EQ(bacon.getFoodState(), CookState::cooked);

    tap("breadTray");
    Object& plate = dishAt("plates/place0").object();
    hold(plate, find("bin"));
    // The plate still belongs to its place during the hold, so it was never picked up at all.
    EXPECT_EQ(plate.parent(), &find("plates/place0"));
    release();
    EXPECT_EQ(itemOn("plates/place0"), &plate);
}

TEST_F(Truck, APlayerWhoDoesNothingLoses) {
    startLevel(1);
    waitUntil([] { return GameHUD::instance->isResultShown(); }, 300);
    EXPECT_FALSE(GameHUD::instance->won());

    // A fresh start after the loss: the tray can be reached only if no window from the last level
    // still covers it.
    startLevel(1);
    EXPECT_TRUE(canReach(find("baconTray"))) << "the pack offered after the loss is gone";
}

TEST_F(Truck, TheTestPlayerClearsUpAfterItselfAndWins) {
    startLevel(lateLevel, allAt(2));
    // More taps than the grills have places, so both are full of meat that nobody serves during
    // the wait. The player must clear it away before it can win.
    for (int taps = 0; taps < 4; ++taps)
        for (const char* tray : {"baconTray", "chickenTray"})
            tap(tray);
    wait(17);
    autoplay(20);
    EXPECT_GE(progressOf("task_75"), 6);
    autoplay(400);
    EXPECT_TRUE(GameHUD::instance->won());
}

using TruckCampaign = KitchenTest;

// TruckCampaign is just another name for KitchenTest, as the campaign uses none of the Truck
// helpers. The name still makes a suite of its own.
TEST_F(TruckCampaign, TheTestPlayerWinsEveryLevel) {
    expectToWinLevels(1, 40);
}

} // namespace
} // namespace test
