/*
 * Puts each dish into a state by calling setState and setNeedFood or by dragging with the pointer,
 * then reads back stepState, task progress, fees and shown pictures. SetUp starts a level, closes
 * the street and lays out the dishes. Tests that need fresh dishes call layOut again, because
 * steps stay on a dish once taken.
 */
#include "game/foundation/player/game_bean.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/plate_kinds.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// The dishes of the later restaurants, laid out in the food truck and priced by its items.
class PlateKinds : public KitchenTest {
protected:
    void SetUp() override {
        startLevel(1);
        closeTheStreet();
        layOut();
    }

    // Destroys the previous set before loading a new one, so that lookups by name cannot find an
    // old dish. On the first call the handle is empty and nothing is destroyed.
    void layOut() {
        if (dishes_)
            dishes_->destroyNow();
        dishes_ = Template::load("kitchen/dishes").create(find("kitchen"));
        step();
    }

    static FoodPlateControl& dish(const std::string& name) { return dishAt(name); }

private:
    Handle<Object> dishes_;
};

TEST_F(PlateKinds, EachTakesTheStepsThatItsRuleAllows) {
    struct Case {
        const char* dish;
        std::vector<int> offered;
        std::vector<int> taken;
    };
    // Steps are offered in order and only the accepted ones are expected back. For iceCream, 1 is
    // refused before the base 0, and 7 is refused while only 0 is there. After 5 and 3, 1 is
    // refused again, 7 is taken, and the last 7 is refused as a repeat.
    const Case cases[] = {
        {"skewerPlate", {2, 0, 1, 2}, {2, 0}},
        {"skewerPlate", {1, 0, 3}, {1, 3}},
        {"plainDish", {1, 0, 1, 1}, {0, 1}},
        {"wrap", {1, 0, 1}, {0, 1}},
        {"sushi", {5, 3, 0, 4, 5}, {5, 3}},
        {"tempura", {3, 1, 0, 2}, {3, 1, 2}},
        {"riceBowl", {2, 1, 0, 1}, {2, 1, 0}},
        {"soup", {1, 0}, {1}},
        {"iceCream", {1, 0, 7, 5, 3, 1, 7, 7}, {0, 5, 3, 7}},
    };
    for (const Case& example : cases) {
        layOut();
        std::vector<int> taken;
        for (const int state : example.offered)
            if (dish(example.dish).setState(state))
                taken.push_back(state);
        EXPECT_EQ(taken, example.taken) << example.dish;
    }
}

TEST_F(PlateKinds, AnOrderListsEveryStepAndShowsTheDishsOwnPictures) {
    dish("skewerPlate").setNeedFood({0, 1, 1, 0}, true);
    EXPECT_THAT(dish("skewerPlate").stepState, ElementsAre(false, true, true, false));

    EXPECT_FALSE(isShown("iceCream/first"));
    dish("iceCream").setNeedFood({1, 1, 0, 0, 0, 0, 0, 1}, true);
    EXPECT_TRUE(isShown("iceCream/first"));

    dish("wrap").setNeedFood({1, 0}, true);
    dish("pineapple").setNeedFood({1}, true);
    // An empty list still gives the soup its step 0.
    dish("soup").setNeedFood({}, true);
    EXPECT_TRUE(dish("soup").hasStep(0));
    for (const char* picture : {"wrap/second", "pineapple/second", "soup/first", "soup/second"})
        EXPECT_TRUE(isShown(picture)) << picture;
    EXPECT_FALSE(isShown("wrap/first") || isShown("pineapple/first"));
}

TEST_F(PlateKinds, StepsThatTasksCountAreFedOnlyWhenThePlayerAddsThem) {
    GameBean::select_chapter = 4;
    // Neither of these two steps moves task 4_9; only step 5 of the sushi does.
    dish("sushi").setState(0);
    dish("tempura").setState(3);
    EXPECT_EQ(progressOf("4_9"), 0);
    dish("sushi").setState(5);
    EXPECT_EQ(progressOf("4_9"), 1);

    GameBean::select_chapter = 5;
    // The order sets step 0 without feeding 5_8, whereas setState(1) on the same bowl feeds 5_9.
    dish("riceBowl").setNeedFood({1, 0, 0}, true);
    dish("riceBowl").setState(1);
    EXPECT_EQ(progressOf("5_8"), 0);
    EXPECT_EQ(progressOf("5_9"), 1);
}

TEST_F(PlateKinds, DicedPineappleGoesIntoTheRiceBowlOnce) {
    hold(dish("pineapple").object(), dish("riceBowl").object());
    EXPECT_FLOAT_EQ(dish("pineapple").object().scale().x, 1.44F);
    release();
    EXPECT_THAT(dish("riceBowl").stepState, ElementsAre(false, false, true));
    EXPECT_FALSE(isShown("pineapple"));

    layOut();
    // With step 2 already in the bowl the drop is refused, so the pineapple stays in view.
    dish("riceBowl").setState(2);
    drag(dish("pineapple").object(), dish("riceBowl").object());
    EXPECT_TRUE(isShown("dishes/pineapple/first"));
}

TEST_F(PlateKinds, OnlyAFullSoupBowlCostsAFee) {
    EXPECT_EQ(throwAway(dish("soup").object()), 0);
    EXPECT_FALSE(isShown("soup"));
    // The empty bowl was thrown away free of charge but is gone, so a new set is needed for the
    // full one.
    layOut();
    dish("soup").setState(0);
    EXPECT_EQ(throwAway(dish("soup").object()), 5);
}

TEST_F(PlateKinds, AReadyMadeItemNeverRunsOut) {
    int sales = 0;
    GameManager::onSaleFood.add(&find("kitchen"), [&sales](FoodType) { ++sales; });
    // The guest orders the same item twice, so each drag fills one order and makes one sale. The
    // item thrown away first costs 5 and is not counted as a sale.
    const GuestControl& guest = seatGuest({{FoodType::baomihua, {0}}, {FoodType::baomihua, {0}}});
    EXPECT_EQ(throwAway(find("stock")), 5);
    drag(find("stock"), guest.object());
    drag(find("stock"), guest.object());
    EXPECT_EQ(sales, 2);
    EXPECT_TRUE(canReach(find("stock")));
    EXPECT_FALSE(isShown("piece"));
}

} // namespace
} // namespace test
