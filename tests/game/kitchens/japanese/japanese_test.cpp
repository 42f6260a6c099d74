/*
 * Plays the fifth kitchen through its two longer chains of work and its simpler sales. Sushi is
 * built on one board, where each ingredient is taken or refused by what already lies there, and
 * goes to a plate once finished; eel also needs the grill gun. Tempura goes from tray to batter to
 * a basket of its kind and then to a bowl. The tests read the board by the pictures it shows and
 * the baskets by their cooking state, and measure burning by waits just short of and just past a
 * limit.
 */
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/kitchens/japanese/shop5_zhaguo_control.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/screen/game_hud.h"
#include "game/level/sources/stack.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using Names = std::vector<std::string>;

class Japanese : public KitchenTest {
protected:
    Japanese() : KitchenTest(5) {}

    static Shop5SushiMakeManager& board() { return *Shop5SushiMakeManager::instance; }
    static Stack& tub() { return find("riceTub").require<Stack>(); }
    // Handed out as a Cookable, so the tests see only the cooking state that such stations share.
    // Basket 0 fries eggplant and basket 1 shrimp.
    static Cookable& basket(int index) { return find("basket" + std::to_string(index)).require<Shop5ZhaguoControl>(); }

    /// The pictures that the sushi on the board shows.
    static Names layers() {
        Names names;
        // The search also yields the picture of the board itself, which is no layer and is left
        // out.
        for (const Image* image : board().object().getAll<Image>())
            if (image->object().shown() && &image->object() != &board().object())
                names.push_back(image->object().name());
        return names;
    }

    /// Brings an ingredient to the board, and says whether the board grew for it.
    bool bring(const std::string& ingredient) {
        // Refills the tub each time, so that a refusal of rice is due to the board and not to an
        // empty tub.
        tub().setNumFull();
        hold(find(ingredient == "rice" ? "riceTub" : ingredient + "Tray/helping"), board().object());
        // The board grows only while something it would take is held over it, so this must be read
        // before the release.
        const bool grew = board().object().scale().x > 1;
        release();
        step();
        return grew;
    }

    void bringAll(const Names& ingredients) {
        for (const std::string& ingredient : ingredients)
            bring(ingredient);
    }

    // The second tap is on the first place of the batter, so that place must be free beforehand
    // for the new piece to land there.
    void fry(const std::string& piece) {
        tap(piece + "Tray/open");
        tap("batterBowl/place0");
    }
};

TEST_F(Japanese, OpensStationsAndPlacesByProgressAndUpgrade) {
    openKitchen(1, {{"4_0", 1}});
    EXPECT_TRUE(itemOn("plates/place1"));
    EXPECT_TRUE(isShown("plates/lock2"));
    EXPECT_TRUE(isShown("tunaTray/closed"));
    expectHidden({"plates/lock1", "plates/place2", "salmonTray/closed", "tunaTray/helping", "grillGun",
                  "eggplantTray/open", "batterBowl", "basket0", "bowls/lock1"});
    EXPECT_EQ(timesPlayed("bowl"), 0);

    openKitchen(6, {{"4_15", 1}});
    EXPECT_TRUE(itemOn("bowls/place0"));
    expectShown({"eggplantTray/open", "batterBowl/place1", "basket2", "vat/lock3", "bowls/lock1"});
    expectHidden({"shrimpTray/open", "batterBowl/place2", "basket3", "vat/lock2"});
}

TEST_F(Japanese, TheBoardFollowsTheRecipes) {
    // One state of the board: what is taken in this order, and what must then be refused without
    // changing it.
    struct Case {
        Names taken;
        Names refused;
        bool finished = false;
    };
    // Salmon and tuna need wasabi under them, while octopus, mackerel and eel go straight on the
    // rice. Octopus and mackerel are finished by seaweed. Eel with yolk stays unfinished, because
    // it still has to be grilled.
    const std::vector<Case> cases{
        {{}, {"wasabi", "salmon", "octopus", "seaweed"}},
        {{"rice"}, {"rice", "salmon", "tuna", "seaweed", "yolk"}},
        {{"rice", "wasabi"}, {"wasabi", "octopus", "mackerel", "eel"}},
        {{"rice", "wasabi", "salmon"}, {"salmon", "tuna", "seaweed"}, true},
        {{"rice", "wasabi", "tuna"}, {"salmon", "yolk"}, true},
        {{"rice", "octopus"}, {"wasabi", "octopus", "mackerel", "yolk"}},
        {{"rice", "octopus", "seaweed"}, {"seaweed"}, true},
        {{"rice", "mackerel", "seaweed"}, {"eel"}, true},
        {{"rice", "eel", "yolk"}, {"seaweed", "yolk"}},
    };
    openKitchen();
    for (const Case& recipe : cases) {
        SCOPED_TRACE(testing::PrintToString(recipe.taken));
        for (const std::string& ingredient : recipe.taken)
            EXPECT_TRUE(bring(ingredient)) << ingredient;
        for (const std::string& ingredient : recipe.refused)
            EXPECT_FALSE(bring(ingredient)) << ingredient;
        EXPECT_EQ(layers(), recipe.taken);
        EXPECT_EQ(board().isFinished(), recipe.finished);
        // Whole-number division makes this 6. Binning also clears the board for the next case, as
        // the level is opened only once.
        EXPECT_EQ(throwAway(board().object()), 13 / 2) << "half the price of the rice, whatever is on it";
    }
}

TEST_F(Japanese, TheCookerFillsTheTubAndRefusedRiceGoesBack) {
    openKitchen();
    // The tub starts empty, so this drag brings nothing.
    drag(tub().object(), board().object());
    EXPECT_FALSE(board().hasRice());

    tap("riceCooker");
    waitUntil([] { return tub().portions() == 3; });
    EXPECT_EQ(progressOf("4_7"), 1);
    drag(tub().object(), board().object());
    // The board already has rice, so this portion returns to the tub: of three portions two are
    // left, not one.
    drag(tub().object(), board().object());
    EXPECT_TRUE(board().hasRice());
    EXPECT_EQ(tub().portions(), 2);
}

TEST_F(Japanese, OnlyFinishedSushiGoesOnAPlateAndAServedPlateIsReplaced) {
    openKitchen();
    // A handle turns false once its object is gone, which lets the end of the test ask whether the
    // served plate was removed; a plain reference would dangle.
    const Handle<FoodPlateControl> plate = dishAt("plates/place0");
    bringAll({"rice", "mackerel"});
    // Refused, since mackerel without seaweed is unfinished; the sushi stays on the board and can
    // take the seaweed next.
    drag(board().object(), plate->object());
    bring("seaweed");
    drag(board().object(), dishAt("bowls/place0").object());
    EXPECT_THAT(layers(), ElementsAre("rice", "mackerel", "seaweed"));

    drag(board().object(), plate->object());
    EXPECT_THAT(layers(), ElementsAre());
    bringAll({"rice", "wasabi", "tuna"});
    drag(board().object(), plate->object());
    EXPECT_TRUE(board().isFinished()) << "the plate holds one piece";

    drag(find("gingerTray/helping"), plate->object());
    // Flag 3 is the mackerel and flag 5 the ginger laid on the plate.
    const GuestControl& guest = seatGuest({{FoodType::shop5_shousi, {0, 0, 0, 1, 0, 1}}});
    drag(plate->object(), guest.object());
    EXPECT_EQ(guest.order()[0].price, 13 + 30 + 10);
    wait(0.2);
    EXPECT_FALSE(plate);
    EXPECT_THAT(dishAt("plates/place0").stepState, testing::Each(false));
}

TEST_F(Japanese, GrillingPausesOffTheBoardAndStartsAfreshAfterARelease) {
    openKitchen(); // the gun takes 3.5 s
    bringAll({"rice", "eel"});
    // Without the yolk the eel does not grill, so these five seconds count for nothing.
    hold(find("grillGun"), board().object());
    wait(5);
    release();
    bring("yolk");
    hold(find("grillGun"), board().object());
    wait(3);
    release();

    // The earlier three seconds were lost at the release, or the eel would be done half a second
    // into this hold. Moving away only pauses the count: 3 seconds before and 0.6 after make 3.6,
    // just past the 3.5 needed.
    hold(find("grillGun"), board().object());
    wait(3);
    move({0, 0});
    wait(5);
    EXPECT_FALSE(board().isFinished());
    move(pointOn(board().object()));
    wait(0.6);
    EXPECT_TRUE(board().isFinished());
    EXPECT_THAT(layers(), ElementsAre("rice", "grilled"));
    EXPECT_EQ(progressOf("4_8"), 1);
}

TEST_F(Japanese, AGrilledEelBurnsOnlyUnderFiveSecondsOfFlame) {
    openKitchen();
    bringAll({"rice", "eel", "yolk"});
    hold(find("grillGun"), board().object());
    // Grilled after 3.5 seconds, then 4.5 more under the flame, just short of the five that burn
    // it. The ten seconds after the release are without flame and do not count.
    wait(3.5 + 4.5);
    release();
    wait(10);

    // The auto&& binds to a plain reference as well as to a proxy such as vector<bool> returns, so
    // assigning to it changes the list itself.
    auto&& noBurn = PropManager::selectPropList.at(static_cast<std::size_t>(Booster::noBurn));
    noBurn = true;
    hold(find("grillGun"), board().object());
    wait(10);
    noBurn = false;
    // Neither the 4.5 seconds of the first hold nor the ten under the booster may be carried over,
    // or the eel would burn here.
    wait(4.5);
    EXPECT_FALSE(board().isBurnt());
    wait(10);
    release();
    EXPECT_THAT(layers(), ElementsAre("rice", "burnt"));
    EXPECT_EQ(progressOf("task_80"), 1);

    drag(board().object(), dishAt("plates/place0").object());
    EXPECT_TRUE(dishAt("plates/place0").hasStep(4)) << "a charred eel can still be served";
}

TEST_F(Japanese, ABurntEelLosesAChallengeInWhichNothingMayBurn) {
    openKitchen();
    bringAll({"rice", "eel", "yolk"});
    forbidBurning();
    hold(find("grillGun"), board().object());
    // Takes about 8.5 seconds of flame, 3.5 to grill and five to burn, all in one hold.
    waitUntil([] { return board().isBurnt(); });
    EXPECT_TRUE(GameHUD::instance->isEnd);
    EXPECT_FALSE(GameHUD::instance->isActivityWin);
}

TEST_F(Japanese, ABatteredPieceWaitsForABasketOfItsOwnKind) {
    openKitchen(); // two places in the batter, and one basket of each kind
    // The first shrimp goes on to its basket. The second finds that basket busy and stays in the
    // batter, though the eggplant basket is empty.
    fry("shrimp");
    fry("shrimp");
    EXPECT_TRUE(itemOn("batterBowl/place0"));
    EXPECT_EQ(basket(0).getFoodState(), CookState::empty);

    tap("eggplantTray/open");
    tap("eggplantTray/open");
    // Two shrimps and one eggplant went in; the second eggplant found both places taken and made
    // no splash.
    EXPECT_EQ(timesPlayed("splash"), 3) << "the bowl is full";
    tap("batterBowl/place1");
    EXPECT_EQ(basket(0).getFoodState(), CookState::cooking);

    wait(5);
    FoodPlateControl& bowl = dishAt("bowls/place0");
    drag(basket(1).object(), bowl.object());
    // The bowl already holds the shrimp, so the eggplant is refused and stays cooked in its
    // basket.
    drag(basket(0).object(), bowl.object());
    EXPECT_THAT(bowl.stepState, ElementsAre(false, true, false, false));
    EXPECT_EQ(basket(0).getFoodState(), CookState::cooked);
    tap("batterBowl/place0");
    EXPECT_EQ(basket(1).getFoodState(), CookState::cooking);
}

TEST_F(Japanese, TempuraBurnsInTheOilButNotInTheHandAndThenOnlyTheBinTakesIt) {
    openKitchen();
    fry("eggplant");
    wait(5 + 4);
    // The board does not take tempura, so the piece goes back to its basket. The ten seconds in
    // the hand add nothing: it is still good after 9 + 1.5 seconds in the oil and burnt after
    // 11.5.
    hold(basket(0).object(), board().object());
    wait(10);
    release();
    wait(1.5);
    EXPECT_EQ(basket(0).getFoodState(), CookState::cooked);
    wait(1);
    EXPECT_TRUE(isShown("basket0/burnt"));

    drag(basket(0).object(), dishAt("bowls/place0").object());
    EXPECT_FALSE(dishAt("bowls/place0").hasStep(0));
    EXPECT_EQ(throwAway(basket(0).object()), 10);
    EXPECT_EQ(basket(0).getFoodState(), CookState::empty);
    EXPECT_FALSE(isShown("basket0/timer"));
}

TEST_F(Japanese, ThreeQuickCupsOfSakeMakeAStreak) {
    openKitchen(lateLevel, {{"4_4", 2}});
    const std::pair<FoodType, std::vector<int>> sake{FoodType::shop5_qingjiu, {0}};
    // Gives the warmer time to fill all three places, so that the cups can be handed over one
    // right after another.
    wait(4);
    const GuestControl& guest = seatGuest({sake, sake, sake});
    for (const char* place : {"sakeWarmer/place0", "sakeWarmer/place1", "sakeWarmer/place2"})
        drag(dishAt(place).object(), guest.object());
    wait(4);
    EXPECT_EQ(progressOf("4_11"), 1);
}

// Adds nothing to the fixture, but gives the long campaign a suite name of its own to be filtered
// by.
class JapaneseCampaign : public Japanese {};

TEST_F(JapaneseCampaign, TheTestPlayerWinsEveryLevelAndServesTheWholeMenu) {
    expectToWinLevels(1, 40);
    EXPECT_THAT(sold[FoodType::shop5_shousi], ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(sold[FoodType::shop5_tianfuluo], ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(sold.contains(FoodType::shop5_qingjiu));
    // A burnt eel sets the same flag 4 as a grilled one, so the steps sold cannot tell them apart;
    // this count can.
    EXPECT_EQ(progressOf("task_80"), 0) << "nothing burnt, so each eel that was served had been grilled";
}

} // namespace
} // namespace test
