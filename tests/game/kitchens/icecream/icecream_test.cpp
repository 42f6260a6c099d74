/*
 * Plays the third kitchen through taps, drags and waits, and checks the open places, the steps in
 * a box, the candies on the stand, the money and the task progress. A box is filled from trays,
 * each accepted step setting a flag in its dish, while sugar goes through one machine to a stand
 * with few slots. The tests open their level first, because the helpers look things up in the
 * level that is open. The campaign at the end plays whole levels instead.
 */
#include "game/kitchens/icecream/cotton_candy_manager.h"
#include "game/kitchens/icecream/shop3_make_food_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/food_plate_control.h"
#include "support/kitchen_test.h"
#include "support/seen_objects.h"

namespace test {
namespace {

using namespace game;
using enum FoodType;

/// Longer than either machine takes.
constexpr double makingSeconds = 5.5;

class IceCream : public KitchenTest {
protected:
    // Kitchens count from 1 here but their upgrade and task keys from 0, so the keys of this one
    // begin with "2_".
    IceCream() : KitchenTest(3) {}

    /// The steps of the first box, as "11000000".
    static std::string stepsInBox() {
        std::string flags;
        for (const bool taken : dishAt("boxes/place0").stepState)
            flags += taken ? '1' : '0';
        return flags;
    }

    void addToBox(const std::string& tray) { addFrom(tray, dishAt("boxes/place0").object()); }
    void pourSugar(const std::string& colour) { drag(find(colour + "Jar/sugar"), find("candyMachine")); }

    // Waits out the making, so on return the candy is on the stand, or lost if no slot was free. A
    // busy machine takes no sugar, and then only the time passes.
    void spin(const std::string& colour) {
        pourSugar(colour);
        wait(makingSeconds);
    }

    // The order is that of the slots, not of the making: a candy put into an emptied first slot is
    // listed first.
    static std::vector<FoodType> candiesOnStand() {
        std::vector<FoodType> candies;
        for (const FoodPlateControl* candy : find("candyStand").getAll<FoodPlateControl>())
            candies.push_back(candy->foodType);
        return candies;
    }
};

TEST_F(IceCream, OpensItsPlacesAndStationsWithLevelsAndUpgrades) {
    const auto later = {"boxes/place1",    "waffleRack/place1", "candyMachine",
                        "yellowJar/sugar", "masks/stock",       "hats/stock"};
    openKitchen(1);
    expectHidden(later);
    EXPECT_TRUE(isShown("boxes/lock1") && isShown("oranges/stock") && isShown("vanillaTub/helping"));

    openKitchen(lastLevel, {{"2_0", 2}, {"2_1", 1}});
    expectShown(later);
    EXPECT_FALSE(isShown("boxes/lock2") || isShown("boxes/place3"));
    EXPECT_TRUE(isShown("boxes/lock3"));
}

TEST_F(IceCream, ABoxTakesAWaffleFirstThenOneFlavourAndCreamOnlyOnThat) {
    openKitchen(lastLevel);
    tap("boxTray/open");
    tap("waffleMachine");
    // The waffle is still being made, so the box holds nothing yet and must refuse both of these.
    addToBox("vanillaTub");
    addToBox("rollTray");
    EXPECT_EQ(stepsInBox(), "00000000");

    wait(makingSeconds);
    drag(find("waffleRack/waffle"), dishAt("boxes/place0").object());
    EXPECT_FALSE(isShown("waffleRack/waffle"));
    // Each pair gives the flags after the attempt, so a refusal repeats the flags before it. Cream
    // on a bare waffle leaves 10000000; berries set flag 6 and chocolate flag 3; pistachio is
    // refused as a second flavour; then cream sets flag 7 and the roll flag 5.
    for (const auto& [tray, steps] : {std::pair{"creamTray", "10000000"},
                                      {"berryTray", "10000010"},
                                      {"chocolateTub", "10010010"},
                                      {"pistachioTub", "10010010"},
                                      {"creamTray", "10010011"},
                                      {"rollTray", "10010111"}}) {
        addToBox(tray);
        EXPECT_EQ(stepsInBox(), steps) << tray;
    }
    // 44 in all, one price for each of the five steps taken; the refused cream and pistachio add
    // nothing.
    EXPECT_EQ(dishAt("boxes/place0").getPrice(), 11 + 12 + 6 + 7 + 8);
}

TEST_F(IceCream, MakesAReadyIceCreamForTheLessonOverWhateverIsThere) {
    openKitchen(4);
    tap("boxTray/open");
    Shop3MakeFoodManager::instance->creatIceCreamForGuide();
    const auto boxes = find("boxes/place0").getAll<FoodPlateControl>();
    // The box opened by the tap stays, and the ready one comes on top of it as the last. The
    // assertion stops the test before back() could be called on an empty list.
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_TRUE(boxes.back()->hasStep(0) && boxes.back()->hasStep(1));
}

TEST_F(IceCream, CandyGoesToTheFirstFreeSlotAndIsLostWhenThereIsNone) {
    openKitchen(lastLevel);
    // Pours without waiting, so that the next sugar meets a busy machine; the wait inside that
    // spin is what lets the red candy finish.
    pourSugar("red");
    spin("yellow"); // too late: the machine is busy
    spin("purple");
    spin("yellow");
    EXPECT_EQ(candiesOnStand(), (std::vector{shop3_candy_red, shop3_candy_purple}));

    // Frees the first slot while the second stays taken, so the new yellow must be listed before
    // the older purple.
    throwAway(dishAt("candyStand/place0").object());
    spin("yellow");
    EXPECT_EQ(candiesOnStand(), (std::vector{shop3_candy_yellow, shop3_candy_purple}));
}

TEST_F(IceCream, ACandyKeepsItsColourWhenTheNextSugarComesAtOnce) {
    openKitchen(lastLevel);
    pourSugar("red");
    waitUntil([] { return !CottonCandyManager::instance->isWorking(); });
    // Starts the machine directly, without a drag, as soon as it reports that it is idle. The red
    // candy must still come out red although the colour to make is now yellow.
    CottonCandyManager::instance->working(shop3_candy_yellow);
    wait(makingSeconds);
    EXPECT_EQ(candiesOnStand(), (std::vector{shop3_candy_red, shop3_candy_yellow}));
}

TEST_F(IceCream, SugarThatMissesTheMachineGoesHomeAndCostsOnlyInTheBin) {
    openKitchen(lastLevel);
    hold(find("redJar/sugar"), find("candyMachine"));
    move({0, 200});
    release();
    EXPECT_EQ(throwAway(find("redJar/sugar")), 9);
    EXPECT_FALSE(CottonCandyManager::instance->isWorking());
    EXPECT_TRUE(isShown("redJar/sugar"));
}

TEST_F(IceCream, ThreeCandiesOfAnyColoursMakeAStreakOnlyWithinSixSeconds) {
    openKitchen(lastLevel, allAt(3));
    // The gap is the time from the first sale to the third, on either side of six seconds. Both
    // rounds share one level, so the one that must fail runs first, while the progress is still 0.
    for (const auto& [gap, streaks] : {std::pair{6.2, 0}, {5.8, 1}}) {
        spin("yellow");
        spin("red");
        const GuestControl& guest =
            seatGuest({{shop3_candy_yellow, {0}}, {shop3_candy_red, {0}}, {shop3_candy_purple, {0}}});
        drag(dishAt("candyStand/place0").object(), guest.object());
        const double firstSale = Time::elapsed();
        drag(dishAt("candyStand/place1").object(), guest.object());
        pourSugar("purple");
        wait(2.5);
        hold(dishAt("candyStand/place0").object(), guest.object());
        // The drags and the 2.5 seconds have used up part of the gap, so only the rest is waited
        // for, with the third candy held over the guest.
        wait(gap - (Time::elapsed() - firstSale));
        release();
        // Puts the sales of this round more than six seconds behind those of the next, so that
        // they cannot count together.
        wait(10);
        EXPECT_EQ(progressOf("2_11"), streaks) << gap;
    }
}

TEST_F(IceCream, TheTestPlayerServesTheWholeMenu) {
    openKitchen(lastLevel, allAt(3));
    // Flag 0 is the waffle, and flags 1 to 4 are set once each over the four orders, since a box
    // takes one flavour. Flags 5 to 7 come singly first and then all together.
    const std::vector<std::vector<int>> iceCreams{
        {1, 1, 0, 0, 0, 1, 0, 0}, {1, 0, 1, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 1, 1, 1}};
    const std::vector<std::pair<FoodType, FoodType>> sides{{shop3_candy_yellow, shop3_orange},
                                                           {shop3_candy_red, shop3_mask},
                                                           {shop3_candy_purple, shop3_strawhat},
                                                           {shop3_orange, shop3_orange}};
    for (std::size_t seat = 0; seat < sides.size(); ++seat) {
        seatGuest({{shop3_IceCream, iceCreams[seat]}, {sides[seat].first, {0}}, {sides[seat].second, {0}}}, seat);
        autoplay(12);
    }
    EXPECT_EQ(GameManager::guestCount, 4);
}

TEST_F(IceCream, WithEverySeatTakenNoOrderHidesTheWallDecorations) {
    openKitchen(lastLevel, {{"2_20", 3}, {"2_21", 3}});
    for (std::size_t seat = 0; seat < 4; ++seat)
        seatGuest({{shop3_IceCream, {1, 0, 0, 0, 1, 1, 1, 1}}, {shop3_candy_red, {0}}, {shop3_orange, {0}}}, seat);

    const std::vector<Seen> all = seenObjects();
    const std::vector<Seen> bubbles = drawnUnder(all, "bubble");
    // Without a bubble the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(bubbles.empty());
    for (const char* decoration : {"sign", "balloons"})
        for (const Seen& picture : drawnUnder(all, decoration))
            for (const Seen& bubble : bubbles)
                EXPECT_FALSE(overlap(picture.box, bubble.box)) << bubble.path << " hides " << picture.path;
}

using IceCreamCampaign = IceCream;

TEST_F(IceCreamCampaign, TheTestPlayerWinsEveryLevelAndServesTheWholeMenu) {
    expectToWinLevels(1, lastLevel);
    // The numbers are the steps found in the ice creams sold, so each of the eight must have been
    // served at least once.
    EXPECT_THAT(sold[shop3_IceCream], testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    for (const FoodType food :
         {shop3_orange, shop3_candy_yellow, shop3_candy_red, shop3_candy_purple, shop3_mask, shop3_strawhat})
        EXPECT_TRUE(sold.contains(food)) << static_cast<int>(food);
}

} // namespace
} // namespace test
