/*
 * Works the second restaurant's kitchen with taps, drags and waits, then reads back which objects
 * are shown, which clip plays and what the tasks have counted. A case first opens the kitchen at a
 * level with chosen upgrades, because these decide which places, covers and locks appear. Cooking
 * is timed by fixed waits, with a short extra one for fries to drain into the rack. The last cases
 * hand the kitchen to the automatic player.
 */
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/cookable.h"
#include "game/level/food/food_plate_control.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// Longer than anything takes to cook, and too short for it to burn.
constexpr double cookingSeconds = 7.5;
// Counted from the start of frying, 12 s still leaves good fries; after cookingSeconds as well,
// 7.5 + 12 = 19.5 s, they are burnt.
constexpr double burningSeconds = 12;
constexpr double drainingSeconds = 0.6;

class Barbecue : public KitchenTest {
protected:
    Barbecue() : KitchenTest(2) {}

    /// Which of the objects with this path and a number from `first` to `last` are shown, as "110".
    static std::string shownOf(const std::string& path, int first, int last) {
        std::string flags;
        for (int number = first; number <= last; ++number)
            flags += isShown(path + std::to_string(number)) ? '1' : '0';
        return flags;
    }

    // The first tap starts the fryer and the second empties it. The fries reach the rack during
    // the last wait, so a caller can pick them up at once.
    void makeFries() {
        tap("fryer");
        wait(cookingSeconds);
        tap("fryer");
        wait(drainingSeconds);
    }
};

TEST_F(Barbecue, LaysOutItsPlacesCoversAndLocksByUpgradeLevel) {
    openKitchen(1);
    EXPECT_EQ(shownOf("plates/place", 0, 5), "100000");
    EXPECT_EQ(shownOf("plates/locks", 0, 2), "111");
    EXPECT_EQ(shownOf("skewerGrill/embers", 0, 2), "100");
    EXPECT_EQ(shownOf("sausageGrill/cover", 0, 2), "111");
    EXPECT_EQ(shownOf("sausageGrill/embers", 0, 2), "000");
    EXPECT_FALSE(isShown("fryer") || isShown("steamer"));

    openKitchen(lastLevel, {{"1_0", 1}, {"1_1", 1}, {"1_2", 2}, {"1_8", 1}});
    // Flags read from the first number to the last: "111100" means that places 0 to 3 are shown
    // and 4 and 5 are not.
    EXPECT_EQ(shownOf("plates/place", 0, 5), "111100");
    EXPECT_EQ(shownOf("plates/locks", 0, 2), "001");
    EXPECT_EQ(shownOf("skewerGrill/cover", 1, 2), "01");
    EXPECT_EQ(shownOf("skewerGrill/embers", 0, 2), "110");
    EXPECT_EQ(shownOf("sausageGrill/cover", 0, 2), "011");
    EXPECT_EQ(shownOf("friesRack/lock", 1, 2), "01");
    EXPECT_EQ(find("tap1").require<Image>().sprite(), Resources::findSprite("barbecue/tap-1"));
    EXPECT_EQ(find("tap2").require<Image>().sprite(), Resources::findSprite("barbecue/tap-off"));
}

TEST_F(Barbecue, APlateTakesOneMeatAndToppingsInAnyOrder) {
    openKitchen(lastLevel);
    for (const char* tray : {"plateTray", "skewerTray", "sausageTray"})
        tap(find(std::string(tray) + "/open"));
    FoodPlateControl& plate = dishAt("plates/place0");
    drag(find("ladle"), plate.object());
    wait(cookingSeconds);
    drag(find("sausageGrill/sausage"), plate.object());
    drag(find("skewerGrill/skewer"), plate.object());
    drag(find("limeTray/helping"), plate.object());

    // Three of the four drags count. The sausage came before the skewer and a plate holds one
    // meat, so the skewer is refused and stays on its grill.
    EXPECT_THAT(plate.stepState, ElementsAre(false, true, true, false, true));
    EXPECT_TRUE(isShown("skewerGrill/skewer"));

    const GuestControl& guest = seatGuest({{FoodType::shop_plate, {0, 1, 1, 0, 1}}});
    drag(plate.object(), guest.object());
    EXPECT_FALSE(isShown("plates/plate"));
}

TEST_F(Barbecue, FriesGoToTheFreeSlotsInUseAndEachBatchHasItsWholeTime) {
    openKitchen(lastLevel, {{"1_8", 1}});
    tap("fryer");
    wait(1);
    // A tap during frying must not take the fries out early; the clip shows that they go on
    // cooking.
    tap("fryer");
    EXPECT_EQ(clipOf("fryer/view"), "cooking");
    wait(burningSeconds);
    EXPECT_EQ(clipOf("fryer/view"), "ok");
    tap("fryer");
    EXPECT_FALSE(isShown("friesRack/fries"));
    wait(drainingSeconds);
    EXPECT_TRUE(isShown("friesRack/place0/fries") && isShown("friesRack/place1/fries"));
    EXPECT_FALSE(isShown("friesRack/place2"));

    // The address proves that the next batch fills just the emptied slot: place1 is cleared and
    // filled again, while place0 must still hold the very same object.
    const Object* kept = &find("friesRack/place0/fries");
    throwAway(find("friesRack/place1/fries"));
    tap("fryer");
    wait(burningSeconds);
    tap("fryer");
    wait(drainingSeconds);
    EXPECT_EQ(&find("friesRack/place0/fries"), kept);
    EXPECT_TRUE(isShown("friesRack/place1/fries"));
}

TEST_F(Barbecue, BurntFriesLeaveOnlyThroughTheBin) {
    openKitchen(lastLevel);
    tap("fryer");
    wait(cookingSeconds + burningSeconds);
    EXPECT_EQ(stateOf("fryer"), CookState::burnt);
    EXPECT_EQ(progressOf("task_80"), 1);

    // Dragging lifts the burnt fries out, and the fryer looks idle while they hang on the pointer.
    // Released away from the bin they go back, so the clip is "burnt" again.
    press(pointOn(find("fryer")));
    move({0, -100});
    EXPECT_TRUE(isShown("burntFries"));
    EXPECT_EQ(clipOf("fryer/view"), "idle");
    release();
    EXPECT_EQ(clipOf("fryer/view"), "burnt");
    EXPECT_FALSE(isShown("burntFries"));

    EXPECT_EQ(throwAway(find("fryer")), 10);
    EXPECT_FALSE(isShown("friesRack/fries"));
    // A full batch after the binning shows that the fryer was really emptied and can be used
    // again.
    makeFries();
    EXPECT_TRUE(isShown("friesRack/fries"));
}

TEST_F(Barbecue, TwoFriesMakeAStreakOnlyWithinTenSeconds) {
    openKitchen(lastLevel, allAt(3));
    // The gap runs from sale to sale: 10.2 s is too long and counts nothing, while 9.6 s counts
    // one streak.
    for (const auto& [gap, streaks] : {std::pair{10.2, 0}, {9.6, 1}}) {
        makeFries();
        const GuestControl& first = seatGuest({{FoodType::shop2_chip, {0}}}, 0);
        drag(find("friesRack/fries"), first.object());
        const double soldAt = Time::elapsed();
        const GuestControl& second = seatGuest({{FoodType::shop2_chip, {0}}}, 1);
        // The second portion already hangs over its guest during the wait, so the release alone
        // sets the moment of the sale.
        hold(find("friesRack/fries"), second.object());
        // Time already spent on seating and dragging is taken off the wait: if that took 0.4 s, a
        // gap of 9.6 s leaves 9.2 s.
        wait(gap - (Time::elapsed() - soldAt));
        release();
        // Eleven seconds outlast the ten of a streak, so the sales of one round cannot join those
        // of the next.
        wait(11);
        EXPECT_EQ(progressOf("1_19"), streaks) << gap;
    }
    EXPECT_EQ(progressOf("1_20"), 0);
}

TEST_F(Barbecue, TheTestPlayerServesTheWholeMenu) {
    openKitchen(lastLevel, allAt(3));
    // The two plates differ in steps 0 and 1 alone, so together they call for all five steps.
    seatGuest({{FoodType::shop_plate, {1, 0, 1, 1, 1}}, {FoodType::shop2_beer, {0}}, {FoodType::shop2_chip, {0}}}, 0);
    seatGuest({{FoodType::shop_plate, {0, 1, 1, 1, 1}}, {FoodType::shop2_shenghao, {0}}}, 1);
    autoplay(25);
    EXPECT_EQ(GameManager::guestCount, 2);
}

using BarbecueCampaign = Barbecue;

TEST_F(BarbecueCampaign, TheTestPlayerWinsEveryLevelAndServesTheWholeMenu) {
    expectToWinLevels(1, lastLevel);
    // It is not enough to have sold some plate: all five of its steps must turn up among the
    // sales.
    EXPECT_THAT(sold[FoodType::shop_plate], ElementsAre(0, 1, 2, 3, 4));
    for (const FoodType food : {FoodType::shop2_beer, FoodType::shop2_shenghao, FoodType::shop2_chip})
        EXPECT_TRUE(sold.contains(food)) << static_cast<int>(food);
}

} // namespace
} // namespace test
