/*
 * Plays the lessons of the later restaurants up to a chosen step and then acts differently from
 * the hint: another gesture, a release too early or too late, or no customer at all. The steps
 * that follow() reports afterwards show whether the lesson went on, stepped back or ended. A step
 * that appears again in that list has been taken back and repeated.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/customers/guest_manager.h"
#include "support/lesson_test.h"

#include <algorithm>

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// What a player may do differently from the hint in the later restaurants' lessons.
class KitchenLesson : public LessonTest {
protected:
    // The lobby's lesson is marked finished so that it does not come first. Restaurants count from
    // 1 and lessons from 0, so the duck lesson, 3, opens restaurant 4.
    void playUpTo(Lesson lesson, int level, int first, int stopAt) {
        preset(keyOf(Lesson::lobby), GuideManange::finished);
        preset(keyOf(lesson), first);
        openLevel(static_cast<int>(lesson) + 1, level);
        follow(lesson, Manner::hasty, stopAt);
        step(5);
    }

    void makeSushiForNobody() {
        // Stopping at step 0 leaves time to switch the guests off before one is needed. The lesson
        // then goes on without them as far as step 11, which waits for a customer.
        playUpTo(Lesson::japanese, 1, 0, 0);
        GuestManager::instance->setEnabled(false);
        follow(Lesson::japanese, Manner::hasty, 11);
    }
};

TEST_F(KitchenLesson, TheKitchenCannotBeTouchedBeforeTheLessonBegins) {
    preset(keyOf(Lesson::lobby), GuideManange::finished);
    openLevel(3, 1);
    waitUntil([] {
        // The expectation stands inside the condition so that it is checked at each poll until the
        // lesson runs, not just once.
        EXPECT_FALSE(canReach(find("waffleMachine")));
        return lessons::running();
    });
}

TEST_F(KitchenLesson, TheMeatMayBeDraggedToTheWokInsteadOfTapped) {
    playUpTo(Lesson::duck, 11, 18, 21);
    drag(find("meatTray").worldPosition(), find("wok").worldPosition());
    EXPECT_THAT(follow(Lesson::duck), ElementsAre(22, 23, 24, 25, 26));
}

TEST_F(KitchenLesson, AStepWaitsForALateCustomer) {
    makeSushiForNobody();
    wait(20);
    EXPECT_FALSE(isShown("lesson/finger"));
    GuestManager::instance->setEnabled(true);
    EXPECT_THAT(follow(Lesson::japanese), ElementsAre(11, 12));
}

TEST_F(KitchenLesson, ASectionEndsWhenItsCustomerNeverComes) {
    expectToBeCutShort();
    makeSushiForNobody();
    // A wait of 20 leaves the section alive in the test above, while 45 is beyond its patience. It
    // is then saved at 13, its end.
    wait(45);
    EXPECT_EQ(savedStep(Lesson::japanese), 13);
    expectEverythingBack();
}

TEST_F(KitchenLesson, AnEelLeftHalfGrilledCanBeFinished) {
    playUpTo(Lesson::japanese, 25, 25, 32);
    press(pointOn(find("grillGun")));
    move(find("board").worldPosition());
    wait(0.2);
    ASSERT_EQ(lessons::step(Lesson::japanese), 33);
    // Letting go after 0.2 leaves the eel half grilled, so the lesson returns from 33 to 32.
    release();
    EXPECT_THAT(follow(Lesson::japanese), ElementsAre(32, 33, 34, 35));
    EXPECT_TRUE(isShown("plates/sushiPlate/eel"));
}

TEST_F(KitchenLesson, TheGrillGunLeavesTheHandOnceTheEelIsGrilledSoThatItCannotBurn) {
    playUpTo(Lesson::japanese, 25, 25, 32);
    press(pointOn(find("grillGun")));
    move(find("board").worldPosition());
    wait(20); // longer than grilling and burning take together
    // The step has moved on to 34 although the press is still held.
    EXPECT_EQ(lessons::step(Lesson::japanese), 34);
    EXPECT_FALSE(Shop5SushiMakeManager::instance->isBurnt());
    release();
    EXPECT_THAT(follow(Lesson::japanese), ElementsAre(34, 35));
}

TEST_F(KitchenLesson, AMaskCarriedInTheLessonStaysLitAboveTheDim) {
    playUpTo(Lesson::iceCream, 15, 21, 22);
    const Object& stock = find("masks/stock");
    waitUntil([&] { return canReach(stock); }); // the stock is lit once the text has been read a while
    press(pointOn(stock));
    move(stock.worldPosition() + Vec2{0, 150});
    wait(0.2);
    ASSERT_EQ(lessons::step(Lesson::iceCream), 23);
    const Object& piece = find("piece"); // the one in the hand, wherever it is carried
    // The piece may be lit through an object that contains it, so each lit object is asked whether
    // the piece lies within it.
    EXPECT_TRUE(std::ranges::any_of(litObjects(), [&](const Object* lit) { return piece.isWithin(*lit); }));
    release();
    EXPECT_THAT(follow(Lesson::iceCream), ElementsAre(22, 23));
}

} // namespace
} // namespace test
