/*
 * Covers the fourth restaurant, whose dishes pass through chains of stations. A duck goes from
 * tray to oven to board, where cuts turn it into portions for wraps; noodles go through a stack
 * into bowls, and the wok fries two ingredients into the sauce for them. The cases drive these
 * chains with taps, drags and waits, then read back clips, portions, dish steps and task counts.
 * Order matters throughout: a wrap refuses toppings before its duck, and the wok does not start
 * before it has both ingredients.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/kitchens/duck/shop4_cut_food_control.h"
#include "game/kitchens/duck/shop4_make_food_manager.h"
#include "game/kitchens/duck/shop4_make_ingredients_contorl.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/counter/rubbish_control.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/cookable.h"
#include "game/level/food/drinks_control.h"
#include "game/level/screen/game_hud.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;

class Duck : public KitchenTest {
protected:
    Duck() : KitchenTest(4) {}

    static bool boardHasDuck() { return find("board").require<Shop4CutFoodControl>().hasDuck(); }
    static bool isFrying() { return find("wok").require<BatchMachine>().isWorking(); }

    // The duck is taken out as soon as it is cooked, before it can burn, and the tap on the oven
    // moves it to the board. Time must be free to run until then, so no guess at the roasting time
    // is needed.
    void roastDuck() {
        tap("duckTray");
        waitUntil([] { return stateOf("oven") == CookState::cooked; });
        tap("oven");
    }

    void cut(int times) {
        for (int cuts = 0; cuts < times; ++cuts)
            tap("board");
    }

    // Expects the new bowl to land in place0, so that place must be free. One portion leaves the
    // noodle stack for the bowl.
    FoodPlateControl& makeNoodles() {
        tap("bowlTray");
        tap("noodleTray");
        waitUntil([] { return portionsIn("noodleStack") > 0; });
        drag(find("noodleStack"), dishAt("bowls/place0").object());
        return dishAt("bowls/place0");
    }
};

TEST_F(Duck, OpensItsStationsAndPlacesByProgressAndUpgrade) {
    openKitchen(1, {{"3_0", 1}});
    EXPECT_TRUE(isShown("wraps/place1") && isShown("wraps/lock2"));
    expectHidden({"wraps/lock1", "wraps/place2", "bowls/place0", "bowls/lock1", "pot", "wok", "noodleStack",
                  "sauceStack", "haws", "onionTray/helping", "meatTray/helping"});

    // Level 5 has the pot and the bowls but not yet the wok, and this upgrade opens the second
    // bowl place while the third stays locked.
    openKitchen(5, {{"3_9", 1}});
    EXPECT_TRUE(isShown("pot") && isShown("bowls/place1") && isShown("bowls/lock2"));
    EXPECT_FALSE(isShown("bowls/lock1") || isShown("wok"));
}

TEST_F(Duck, ABetterBoardCarvesMorePortionsWithFewerCuts) {
    // One row for each board level from 0 to 3, listing the cuts at which a portion appears. Level
    // 0 gives three portions, at cuts 3, 6 and 9; level 3 gives five, one at each of the first
    // five cuts.
    const std::vector<std::vector<int>> cutsThatYield{{3, 6, 9}, {2, 4, 6, 8}, {1, 3, 5, 7}, {1, 2, 3, 4, 5}};
    for (int level = 0; const std::vector<int>& expected : cutsThatYield) {
        openKitchen(lateLevel, {{"3_4", level++}});
        roastDuck();
        std::vector<int> yielded;
        // Twelve taps go past the last expected cut, 9, so a portion too many would show up as
        // well.
        for (int cuts = 1; cuts <= 12; ++cuts) {
            cut(1);
            if (!isShown("duckPortion"))
                continue;
            yielded.push_back(cuts);
            // Binning each portion at once frees its place. Otherwise the old portion would be
            // counted again at the next cut, and full places would stop the cleaver.
            throwAway(find("duckPortion"));
        }
        EXPECT_EQ(yielded, expected);
        EXPECT_FALSE(isShown("board/piece0"));
    }
}

TEST_F(Duck, ANewDuckReplacesTheOldAndFullPlacesStopTheCleaver) {
    openKitchen();
    roastDuck();
    cut(4);
    EXPECT_TRUE(isShown("board/piece1"));
    EXPECT_FALSE(isShown("board/piece2"));

    // The first duck had already lost piece2, so seeing it again means that a whole duck has taken
    // the place of the remains.
    roastDuck();
    EXPECT_TRUE(isShown("board/piece2"));
    cut(12);
    // The first duck gave one portion in its 4 cuts. The second gives two more in 6, which fills
    // the places, so the other 6 of the 12 taps do not chop.
    EXPECT_EQ(timesPlayed("chop"), 4 + 6);
    throwAway(find("duckPortion"));
    // With one place free again, cuts 7 to 9 yield the last portion and use up the duck.
    cut(3);
    EXPECT_FALSE(boardHasDuck());
    EXPECT_EQ(progressOf("3_7"), 2);
}

TEST_F(Duck, ABurntDuckGoesNowhereButIntoTheBin) {
    openKitchen(lateLevel, {{"3_2", 2}});
    tap("duckTray");
    // The oven is busy by now, so this tap puts in no second duck and the task stays at 1.
    tap("duckTray");
    EXPECT_EQ(progressOf("3_7"), 1);
    EXPECT_EQ(clipOf("oven/view"), "shengya3");
    // After 7 + 11.5 = 18.5 s the duck is still good; one second later it has burnt.
    wait(7 + 11.5);
    EXPECT_EQ(clipOf("oven/view"), "shuya3");
    wait(1);

    // While it is held, the burnt duck is shown by itself and the oven looks idle. The board
    // refuses it, so the release puts it back into the oven.
    hold(find("oven"), find("board"));
    EXPECT_TRUE(isShown("burntDuck"));
    EXPECT_EQ(clipOf("oven/view"), "idle");
    release();
    EXPECT_EQ(clipOf("oven/view"), "kaohu");
    EXPECT_FALSE(boardHasDuck() || isShown("burntDuck"));
    EXPECT_EQ(throwAway(find("oven")), 10);
    EXPECT_EQ(stateOf("oven"), CookState::empty);
}

TEST_F(Duck, TheNoBurnBoosterKeepsARoastDuckReady) {
    openKitchen();
    PropManager::selectPropList.at(static_cast<std::size_t>(Booster::noBurn)) = true;
    tap("duckTray");
    waitUntil([] { return stateOf("oven") == CookState::cooked; });
    // A minute is far longer than the 19.5 s within which a duck burns without the booster.
    wait(60);
    EXPECT_EQ(stateOf("oven"), CookState::cooked);
    tap("oven");
    EXPECT_TRUE(boardHasDuck());
}

TEST_F(Duck, AWrapTakesItsOwnToppingsOnceTheDuckIsIn) {
    openKitchen(lateLevel, {{"3_10", 1}});
    tap("pancakeTray");
    FoodPlateControl& wrap = dishAt("wraps/place0");
    // The duck is not in yet, so the wrap refuses the onion, and its step stays false below.
    addFrom("onionTray", wrap.object());
    roastDuck();
    cut(3);
    drag(find("duckPortion"), wrap.object());
    for (const char* tray : {"sproutTray", "pasteTray", "cucumberTray", "sweetSauceTray"})
        addFrom(tray, wrap.object());
    // Sprouts and paste are no toppings of a wrap, so of the four trays just cucumber and sweet
    // sauce count, next to the duck in step 0.
    EXPECT_THAT(wrap.stepState, ElementsAre(true, false, true, true));
    EXPECT_EQ(throwAway(find("cucumberTray/helping")), 10 / 2);
    EXPECT_EQ(find("cucumberTray/helping").scale().x, 1);

    const GuestControl& guest = seatGuest({{FoodType::shop4_jianbing, {1, 0, 1, 1}}});
    drag(wrap.object(), guest.object());
    // The wrap with duck is worth 28, and its two toppings add 10 each: 48 in all.
    EXPECT_EQ(guest.order()[0].price, 28 + 10 + 10);
}

TEST_F(Duck, ARawToppingOverAnotherDishGoesBackEvenWithTheBinUnderThePointer) {
    openKitchen(lateLevel);
    tap("pancakeTray");
    const FoodPlateControl& wrap = dishAt("wraps/place0");
    // With takings above zero, a fee charged by mistake would show as a difference.
    GameHUD::instance->setEarnGolds(100, 0, 0);
    const int takings = GameHUD::instance->takings();
    hold(find("sproutTray/helping"), wrap.object());
    shot("duck-sprouts-over-wrap");
    GameManager::instance->tempRubbish = find("bin").require<RubbishControl>();
    release();
    EXPECT_EQ(GameHUD::instance->takings(), takings) << "no fee";
    EXPECT_FALSE(wrap.hasStep(2));
    EXPECT_TRUE(canReach(find("sproutTray/helping"))) << "home again";
}

TEST_F(Duck, TheWokFriesItsTwoIngredientsInEitherOrderAndNothingElse) {
    openKitchen();
    for (const auto& [first, second] : {std::pair{"pasteTray", "meatTray"}, {"meatTray", "pasteTray"}}) {
        // The same ingredient twice and a topping the wok does not take must leave it waiting; the
        // other ingredient is what starts it.
        for (const char* tray : {first, first, "sproutTray"})
            addFrom(tray, find("wok"));
        EXPECT_FALSE(isFrying());
        addFrom(second, find("wok"));
        EXPECT_TRUE(isFrying());
        // Dropped in while the wok is frying, this must be refused. Were it kept for the next
        // batch, the clip would not be back at "idle1" afterwards.
        addFrom(first, find("wok"));
        waitUntil([] { return !isFrying(); });
        EXPECT_EQ(clipOf("wok/view"), "idle1");
        EXPECT_EQ(portionsIn("sauceStack"), 3);
        // Taking from the stack leaves it short, so the 3 portions found in the next round come
        // from that round's batch.
        throwAway(find("sauceStack"));
    }
    EXPECT_EQ(progressOf("3_9"), 2);
}

TEST_F(Duck, ATapPutsAnIngredientIntoTheWokAsADropWould) {
    openKitchen();
    // Earlier sounds are cleared, so a "scoop" found below belongs to the tap.
    sounds().clear();
    tap("meatTray/helping");
    EXPECT_EQ(clipOf("wok/view"), "idle2");
    EXPECT_THAT(sounds(), Contains("scoop"));
    tap("meatTray/helping");
    EXPECT_FALSE(isFrying()) << "the same ingredient twice";
    tap("pasteTray/helping");
    EXPECT_TRUE(isFrying());
    EXPECT_TRUE(canReach(find("pasteTray/helping"))) << "the source is home again";
    tap("meatTray/helping");
    waitUntil([] { return !isFrying(); });
    EXPECT_EQ(portionsIn("sauceStack"), 3);
    EXPECT_EQ(clipOf("wok/view"), "idle1") << "a frying wok took nothing for the next batch";
}

TEST_F(Duck, NoodlesTakeTheSauceOnlyFromTheWok) {
    openKitchen();
    FoodPlateControl& bowl = makeNoodles();
    EXPECT_EQ(portionsIn("noodleStack"), 2);
    EXPECT_EQ(progressOf("3_8"), 1);
    // Raw ingredients are refused by the bowl, and the wok's "idle1" shows that they did not end
    // up there either.
    addFrom("pasteTray", bowl.object());
    addFrom("meatTray", bowl.object());
    EXPECT_FALSE(bowl.hasStep(1));
    EXPECT_EQ(clipOf("wok/view"), "idle1");

    addFrom("meatTray", find("wok"));
    addFrom("pasteTray", find("wok"));
    waitUntil([] { return portionsIn("sauceStack") > 0; });
    drag(find("sauceStack"), bowl.object());
    addFrom("sproutTray", bowl.object());
    EXPECT_THAT(bowl.stepState, ElementsAre(true, true, true));
}

TEST_F(Duck, AKettleBrewsAndThenPoursInTheLastSecond) {
    openKitchen(lateLevel, {{"3_3", 1}});
    const auto kettle = [] { return clipOf("kettle0"); };
    const auto& cup = dishAt("teaShelf/place0").object().require<DrinksControl>();
    EXPECT_FALSE(isShown("kettle2") || isShown("teaShelf/lock1"));
    EXPECT_TRUE(isShown("teaShelf/lock2"));
    EXPECT_EQ(kettle(), "zhucha");
    // Waiting for the clip finds the start of the pour, when the cup is not yet full. The pour
    // takes the last second, so 1.5 s sees it through.
    waitUntil([&] { return kettle() == "daocha"; });
    EXPECT_FALSE(cup.isFull());
    wait(1.5);
    EXPECT_TRUE(cup.isFull());
    EXPECT_EQ(kettle(), "idle");
}

TEST_F(Duck, QuickSalesFeedTheirOwnTasks) {
    openKitchen();
    for (int sale = 0; sale < 3; ++sale)
        for (const FoodType food : {FoodType::shop4_jianbing, FoodType::shop4_tea, FoodType::shop4_zhajiangmian})
            GameManager::saleFood(food);
    wait(7);
    GameManager::saleFood(FoodType::shop4_jianbing);
    wait(1.1);
    // Tasks 3_10 and 3_12 have each counted one streak and 3_11 none, although three of each food
    // were sold together.
    EXPECT_THAT((std::array{progressOf("3_10"), progressOf("3_11"), progressOf("3_12")}), ElementsAre(1, 0, 1));
}

TEST_F(Duck, InALessonTheStationsHurryAndABowlOfNoodlesCanBeAskedFor) {
    openKitchen();
    GuideManange::isDoGuide = true;
    for (const char* source : {"duckTray", "noodleTray"})
        tap(source);
    for (const char* tray : {"pasteTray", "meatTray"})
        addFrom(tray, find("wok"));
    // A lesson cuts the 7 s of roasting to a third, about 2.3 s. Noodles and sauce are finished in
    // that time too, with 3 + 3 = 6 portions.
    wait(7 / 3.0);
    EXPECT_EQ(stateOf("oven"), CookState::cooked);
    EXPECT_EQ(portionsIn("noodleStack") + portionsIn("sauceStack"), 6);

    // Puts noodles into a bowl without the player's help. Just the base is there, so steps 1 and 2
    // remain for the lesson.
    Shop4MakeFoodManager::instance->creatZhajiangmianForGuide();
    EXPECT_THAT(dishAt("bowls/place0").stepState, ElementsAre(true, false, false));
}

using DuckCampaign = Duck;

TEST_F(DuckCampaign, TheTestPlayerWinsEveryLevelAndServesTheWholeMenu) {
    expectToWinLevels(1, 40);
    // Each step of the wrap and of the noodles must have been sold at some point, not merely the
    // dishes as such.
    EXPECT_THAT(sold[FoodType::shop4_jianbing], ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(sold[FoodType::shop4_zhajiangmian], ElementsAre(0, 1, 2));
    EXPECT_TRUE(sold.contains(FoodType::shop4_tea) && sold.contains(FoodType::shop4_tanghulu));
}

} // namespace
} // namespace test
