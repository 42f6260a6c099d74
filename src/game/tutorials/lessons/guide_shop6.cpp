/*
 * Scripts five sections of the Thai lesson, for levels 0, 6, 10, 12 and 18, from the pineapple
 * machine through fried rice and its toppings to soup. Describe declares the scene handles, the
 * builders arrange them into steps, and writeScripts passes the lot to teach. The two topping
 * sections depend on a rice bowl that they do not cook themselves: they ask the kitchen manager
 * for it when their first step lights up. No section carries a dish to a guest; each stops at a
 * started machine or a filled bowl.
 */
#include "game/kitchens/thai/shop6_make_food_manager.h"
#include "game/tutorials/restaurant_lesson.h"

namespace game {
namespace {

using enum Await;
using enum LessonTarget;
using enum FingerShows;

// Quoted by index from the steps: 0 and 1 in pineappleMachine, 2 to 6 in friedRice, 7 and 8 in
// pineappleOnRice, 9 and 10 in grilledShrimp, 11 to 14 in soup. Adding a line anywhere but the end
// means renumbering the steps that quote later ones.
const std::vector<LessonText> talks = {
    /* 0 */ {"欢迎来到泰式料理餐厅，我们现在就开始制作菠萝肉吧！",
             "Welcome to the Thai restaurant, let's start making pineapple dishes now!"},
    /* 1 */
    {"点击这里，菠萝将会自动处理为菠萝肉，请稍等片刻就好。",
     "Click here, the pineapple will be automatically processed as diced pineapple, please just wait a moment."},
    /* 2 */ {"现在让我们开始制作菠萝炒饭吧！", "Now let's start making pineapple fried rice!"},
    /* 3 */
    {"菠萝炒饭，需要用菠萝碗盛放，先做一个菠萝碗吧！",
     "You need a pineapple bowl for pineapple fried rice, so firstly make a pineapple bowl!"},
    /* 4 */ {"点击这里将菠萝碗摆放到桌面上。", "Click here to place the pineapple bowl on the table."},
    /* 5 */
    {"接下来需要开始炒饭，点击这里就可以开始炒饭喽！",
     "Now we are going to start the fried rice. Click here to start making the fried rice!"},
    /* 6 */
    {"将炒饭放到菠萝碗里，这样一份简单的菠萝炒饭就做好喽！",
     "Put the fried rice into the pineapple bowl, and a simple pineapple fried rice is ready!"},
    /* 7 */
    {"更美味的菠萝炒饭的诀窍就是，将菠萝肉放到做好的菠萝炒饭中，现在就开始做一份吧！",
     "Putting the diced pineapple into the pineapple fried rice can make it more delicious, so start making one now!"},
    /* 8 */
    {"将菠萝肉放到到菠萝炒饭中，这样一份加料的菠萝炒饭就可以出售喽！",
     "Put the diced pineapple into the pineapple fried rice, then the rich pineapple fried rice is ready!"},
    /* 9 */
    {"生虾需要烤制一番再加入菠萝饭中！", "The raw shrimp needs to be grilled and then added to the pineapple rice!"},
    /* 10 */
    {"将烤虾放到到菠萝炒饭中，这样一份烤虾菠萝炒饭就制作成功了，是不是很简单呢？",
     "Put the grilled shrimp into the pineapple fried rice, and a pineapple fried rice with grilled shrimp is made "
     "successfully. Is it very simple?"},
    /* 11 */ {"现在让我们开始制作冬阴功汤吧！", "Now let's start making Tom Yum Kung soup!"},
    /* 12 */ {"请点击这里，开始准备做汤！", "Please click here and start preparing soup!"},
    /* 13 */
    {"将生虾放到汤锅里，就可以开始做汤喽！", "Put the raw shrimp into the stockpot, and you can start making soup!"},
    /* 14 */
    {"刚做好的汤太烫了，需要放入保温台中才可以出售！",
     "The soup is so hot that it needs to be placed in the heat retainer before it can be sold!"},
};

/// The player reads of the new step before it lights up.
constexpr float readFirstSeconds = 0.2F;

void putOutRiceBowl() {
    Shop6MakeFoodManager::instance->creatBoluoFanForGuide();
}

/// The Thai restaurant's lesson.
class GuideShop6 : public RestaurantLesson {
public:
    void describe(Schema& schema) override;

private:
    void writeScripts() override;

    LessonSection pineappleMachine() const;
    LessonSection friedRice() const;
    LessonSection pineappleOnRice() const;
    LessonSection grilledShrimp() const;
    LessonSection soup() const;

    Handle<Object> guide_boluo;     // the pineapples
    // Tapped in friedRice to set the bowl on the table; the drags to the bowl use the name
    // pineappleBowl instead.
    Handle<Object> guide_boluoWanR; // the first hollowed pineapple
    Handle<Object> guide_rice;      // the raw rice
    Handle<Object> guide_riceStack; // the fried rice
    Handle<Object> guide_boluoji;   // the pineapple machine
    Handle<Object> guide_tieBan;    // the griddle
    // Shared by two sections: dragged to the grill in grilledShrimp and to the soup pot in soup.
    Handle<Object> guide_shengXia;  // the raw shrimps
    Handle<Object> guide_kaolu;     // the first grill
    Handle<Object> guide_shengTang; // the soup base
    Handle<Object> guide_tangGuo;   // the first soup pot
};

const RegisteredLesson<GuideShop6> registered{"GuideShop6"};

// Keeps the base's own declarations by calling it first, then adds one field for each handle of
// the class.
void GuideShop6::describe(Schema& schema) {
    RestaurantLesson::describe(schema);
    schema.field("guide_boluo", guide_boluo);
    schema.field("guide_boluoWanR", guide_boluoWanR);
    schema.field("guide_rice", guide_rice);
    schema.field("guide_riceStack", guide_riceStack);
    schema.field("guide_boluoji", guide_boluoji);
    schema.field("guide_tieBan", guide_tieBan);
    schema.field("guide_shengXia", guide_shengXia);
    schema.field("guide_kaolu", guide_kaolu);
    schema.field("guide_shengTang", guide_shengTang);
    schema.field("guide_tangGuo", guide_tangGuo);
}

// The sections stand in order of level, and wantsGuest is held for all five, although none of them
// has a serving step.
void GuideShop6::writeScripts() {
    teach(Lesson::thai, {.texts = talks,
                         .sections = {pineappleMachine(), friedRice(), pineappleOnRice(), grilledShrimp(), soup()},
                         .holds = {LessonRule::wantsGuest}});
}

// clang-format off
LessonSection GuideShop6::pineappleMachine() const {
    // The shortest section: it is over as soon as the machine has started, with no wait for the
    // diced pineapple.
    return {.level = 0, .steps = {
        {.await = reading, .text = 0, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::started, .text = 1, .target = guide_boluo, .bubble = Vec2{0, 50},
         .hidesPellora = true},
    }};
}

// The pineapple is tapped as in pineappleMachine, but here a wait on guide_boluoji follows, since
// the bowl must be ready before it can be placed. The rice repeats the pattern: guide_rice is
// tapped, guide_tieBan is watched until Cue::cooked, and the result is taken from guide_riceStack.
// The two waits have no text of their own.
LessonSection GuideShop6::friedRice() const {
    return {.level = 6, .steps = {
        {.await = reading, .text = 2, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::started, .text = 3, .target = guide_boluo, .bubble = Vec2{0, 50},
         .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .target = guide_boluoji},
        {.await = tap, .endsOn = Cue::placed, .text = 4, .target = guide_boluoWanR, .hidesPellora = true},
        {.await = tap, .endsOn = Cue::started, .text = 5, .target = guide_rice, .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .target = guide_tieBan},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 6, .target = guide_riceStack, .to = pineappleBowl,
         .bubble = Vec2{200, 140}, .finger = atOnce},
        dropping(),
    }};
}

// Has no reading step, so its first tap must both explain and wait for the player; the short delay
// before lighting leaves time for the words. The topping is picked up as dicedPineapple, not from
// the machine that was watched.
LessonSection GuideShop6::pineappleOnRice() const {
    return {.level = 10, .steps = {
        {.await = tap, .endsOn = Cue::started, .text = 7, .target = guide_boluo, .bubble = Vec2{0, 50},
         .lightsAfter = readFirstSeconds, .whenLit = putOutRiceBowl},
        {.await = waiting, .endsOn = Cue::cooked, .target = guide_boluoji},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 8, .target = dicedPineapple, .to = pineappleBowl,
         .bubble = Vec2{200, 140}, .finger = atOnce},
        dropping(),
    }};
}

// The grill is destination, then the thing watched, then the source of the cooked shrimp. Both
// drops are written out because each names its own ending: Cue::started when the raw shrimp lands
// on the grill, Cue::handedOver when the grilled one reaches the bowl. Cue::missed is the way back
// in either case, so a bad drop does not end the step.
LessonSection GuideShop6::grilledShrimp() const {
    return {.level = 12, .steps = {
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 9, .target = guide_shengXia, .to = guide_kaolu,
         .bubble = Vec2{200, 140}, .finger = atOnce, .lightsAfter = readFirstSeconds, .whenLit = putOutRiceBowl},
        // The shrimp dropped on the grill starts it.
        {.await = drop, .endsOn = Cue::started, .backOn = Cue::missed},
        {.await = waiting, .endsOn = Cue::cooked, .target = guide_kaolu},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 10, .target = guide_kaolu, .to = pineappleBowl,
         .finger = atOnce},
        {.await = drop, .endsOn = Cue::handedOver, .backOn = Cue::missed},
    }};
}

// The soup base must be tapped before the shrimp is dragged, as the pot is the shrimp's
// destination. The pot is then watched until Cue::cooked and becomes the source of the last drag.
// That drag ends on Cue::handedOver at soupBowl, the same ending as the grilled shrimp's.
LessonSection GuideShop6::soup() const {
    return {.level = 18, .steps = {
        {.await = reading, .text = 11, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::started, .text = 12, .target = guide_shengTang, .bubble = Vec2{0, 50},
         .hidesPellora = true},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 13, .target = guide_shengXia, .to = guide_tangGuo,
         .bubble = Vec2{200, 140}, .finger = atOnce},
        dropping(),
        {.await = waiting, .endsOn = Cue::cooked, .target = guide_tangGuo},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 14, .target = guide_tangGuo, .to = soupBowl,
         .bubble = Vec2{0, 0}, .finger = atOnce},
        {.await = drop, .endsOn = Cue::handedOver, .backOn = Cue::missed},
    }};
}
// clang-format on

} // namespace
} // namespace game
