/*
 * Scripts four sections of the ice-cream lesson, for levels 0, 3, 8 and 14, which one teach call
 * receives along with their shared texts. Scene objects come in through handles declared in
 * describe, and the section builders use them as targets. Food made along the way has no handle: a
 * step keeps it under a name such as waffle, and later steps point at that name. A drag takes two
 * steps, a pickUp and then dropping or, at the order bubble, serving.
 */
#include "game/kitchens/icecream/shop3_make_food_manager.h"
#include "game/tutorials/restaurant_lesson.h"

namespace game {
namespace {

using enum Await;
using enum LessonTarget;
using enum FingerShows;

const std::vector<LessonText> talks = {
    /* 0 */ {"欢迎来到意大利冰淇淋餐厅，现在就开始制作美味的冰淇淋吧！",
             "Welcome to the Italian Ice Cream Shop. Let's make yummy ice cream now."},
    /* 1 */ {"点击目标区域放置冰淇淋盒。", "Tap to place the ice cream box."},
    /* 2 */
    {"点击华夫饼机，可以制作1个松脆可口的华夫饼。",
     "Tap on the waffle maker and then one crispy waffle will be finished."},
    /* 3 */ {"请耐心等待华夫饼制作完成。", "Please wait for the waffle patiently."},
    /* 4 */ {"请将华夫饼拖动到盒子处进行组合。", "Drag waffle to box to match with the other food."},
    /* 5 */ {"最后一步，将美味的冰淇淋拖动到盒子中，完成制作。", "Finally, drag ice cream to box and finish making."},
    /* 6 */
    {"好了，冰淇淋做好了，卖掉它然后开始经营吧！",
     "Wonderful! As the ice creams are done, now let's sell them first and then start managing the shop."},
    /* 7 */
    {"我们来看看刚解锁的卷心酥配料。", "Let's come and have a look at the newly unlocked crispy roll ingredients."},
    /* 8 */
    {"我们提前做好了冰淇淋，现在将卷心酥放入盒子中。",
     "As we have finished the ice cream first, now let's put crispy rolls in the box."},
    /* 9 */
    {"太棒了，一个有卷心酥的冰淇淋做好了，快将它卖给客人吧！",
     "Perfect! One crispy roll ice cream has been done. Come and sell it to your customer now."},
    /* 10 */
    {"快看，新式的棉花糖机，我们现在就动手做一个美味的棉花糖吧。",
     "Look! You have gotten a new cotton candy machine. Let's make colorful cotton candies now."},
    /* 11 */ {"将黄色的糖拖入机器中，进行制作。", "Drag the yellow candy to candy machine and start making."},
    /* 12 */ {"请耐心等待棉花糖制作完成。", "Wait for the cotton candy patiently."},
    /* 13 */
    {"好漂亮的黄色棉花糖，快将它卖给需要的客人吧！",
     "Wow, the cotton candy is perfect! Come and sell it to your customer now."},
    /* 14 */
    {"快看，新款的化妆舞会面具，有客人需要可以直接售卖哦！",
     "Look! Here are the new masquerade masks. You can sell them to your customers."},
    /* 15 */ {"将它卖给这个客人吧，拖动就可直接售卖哦。", "Drag to sell it to this customer."},
};

// Passed by name as the .after of crispyRoll's reading step. That section drags the rolls to
// iceCreamBox though none of its steps keeps one, so the ice cream has to be asked for here,
// before the first pickUp. The manager is looked up when the step runs, not when the script is
// written, and must exist by then.
void creatIceCream() {
    Shop3MakeFoodManager::instance->creatIceCreamForGuide();
}

/// The ice-cream shop's lesson.
class GuideShop3 : public RestaurantLesson {
public:
    void describe(Schema& schema) override;

private:
    void writeScripts() override;

    LessonSection firstIceCream() const;
    LessonSection crispyRoll() const;
    LessonSection candyMachine() const;
    LessonSection masks() const;

    Handle<Object> guide_boxR;    // the stack of boxes
    Handle<Object> guide_waffleM; // the waffle maker
    Handle<Object> guide_ice1;    // the first ice cream
    Handle<Object> guide_cake;    // the crispy rolls
    Handle<Object> guide_candy;   // the yellow sugar
    Handle<Object> guide_candyM;  // the cotton-candy machine
    Handle<Object> guide_mask;    // the masquerade masks
};

const RegisteredLesson<GuideShop3> registered{"GuideShop3"};

// The base call comes first so that the handles are added to what RestaurantLesson declares
// instead of replacing it. A new handle needs a line here as well as a member.
void GuideShop3::describe(Schema& schema) {
    RestaurantLesson::describe(schema);
    schema.field("guide_boxR", guide_boxR);
    schema.field("guide_waffleM", guide_waffleM);
    schema.field("guide_ice1", guide_ice1);
    schema.field("guide_cake", guide_cake);
    schema.field("guide_candy", guide_candy);
    schema.field("guide_candyM", guide_candyM);
    schema.field("guide_mask", guide_mask);
}

// The rules given here stand beside the sections and so belong to the whole lesson; a rule for a
// single moment goes on its step, as shopItemLifted does in masks.
void GuideShop3::writeScripts() {
    teach(Lesson::iceCream, {.texts = talks,
                             .sections = {firstIceCream(), crispyRoll(), candyMachine(), masks()},
                             .holds = {LessonRule::guestsComeAtOnce, LessonRule::wantsGuest}});
}

// clang-format off
LessonSection GuideShop3::firstIceCream() const {
    // Two things are made before they are used: the first tap keeps iceCreamBox, and the wait for
    // Cue::cooked keeps waffle. The waffle is then dragged to the box, the ice cream follows, and
    // the box itself is last carried to the order bubble. Moving a pickUp ahead of the step that
    // keeps its target or destination would leave it pointing at nothing made yet.
    return {.level = 0, .steps = {
        {.await = reading, .text = 0, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::placed, .keeps = iceCreamBox, .text = 1, .target = guide_boxR, .bubble = Vec2{0, 50},
         .hidesPellora = true, .delay = 1},
        {.await = tap, .endsOn = Cue::started, .text = 2, .target = guide_waffleM, .bubble = Vec2{-220, 0},
         .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .keeps = waffle, .text = 3, .target = guide_waffleM,
         .bubble = Vec2{0, 50}},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 4, .target = waffle, .to = iceCreamBox,
         .deafFor = LessonStep::throughout},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 5, .target = guide_ice1, .to = iceCreamBox,
         .bubble = Vec2{210, 0}},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 6, .target = iceCreamBox, .to = orderBubble,
         .bubble = Vec2{350, 0}, .finger = atOnce},
        serving({.dim = false}),
    }};
}

// Starts from a ready ice cream, so it skips the box and waffle steps of firstIceCream and goes
// from the reading straight to the topping and the sale.
LessonSection GuideShop3::crispyRoll() const {
    return {.level = 3, .steps = {
        {.await = reading, .text = 7, .bubble = Vec2{0, 0}, .delay = 1, .after = creatIceCream},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 8, .target = guide_cake, .to = iceCreamBox,
         .bubble = Vec2{210, 0}},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 9, .target = iceCreamBox, .to = orderBubble,
         .bubble = Vec2{350, 0}, .finger = atOnce},
        serving({.dim = false}),
    }};
}

// No tap starts the machine: once the sugar is dropped on it, the next step already waits for
// Cue::cooked. That wait keeps cottonCandy, which the following pickUp needs as its target.
LessonSection GuideShop3::candyMachine() const {
    return {.level = 8, .steps = {
        {.await = reading, .text = 10, .target = guide_candyM, .bubble = Vec2{0, 0}, .delay = 1},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 11, .target = guide_candy, .to = guide_candyM,
         .bubble = Vec2{120, 35}},
        dropping(),
        {.await = waiting, .endsOn = Cue::cooked, .keeps = cottonCandy, .text = 12, .target = guide_candyM,
         .bubble = Vec2{0, 50}, .deafFor = LessonStep::throughout},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 13, .target = cottonCandy, .to = orderBubble,
         .bubble = Vec2{-125, -145}, .finger = atOnce, .deafFor = LessonStep::throughout},
        serving({.dim = false}),
    }};
}

// A mask needs no making, so nothing is kept and the handle itself is dragged to the order bubble.
// The shopItemLifted rule is held by the pickUp step alone, not by the reading before it or the
// serving after it.
LessonSection GuideShop3::masks() const {
    return {.level = 14, .steps = {
        {.await = reading, .text = 14, .target = guide_mask, .bubble = Vec2{0, 0}, .delay = 1},
        // The stock of masks is lit above the lesson's mask, and the piece picked up is carried there.
        {.await = pickUp, .endsOn = Cue::pickedUp, .holds = {LessonRule::shopItemLifted}, .text = 15,
         .target = guide_mask, .to = orderBubble, .bubble = Vec2{0, -125}, .finger = atOnce, .lightsAfter = 1,
         .deafFor = LessonStep::throughout},
        serving({.dim = false}),
    }};
}
// clang-format on

} // namespace
} // namespace game
