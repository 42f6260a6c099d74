/*
 * Scripts three sections of the roast-duck lesson: a duck wrap at level 0, boiled noodles at level
 * 4 and fried sauce on noodles at level 10. Each builder returns its steps in cooking order, and
 * writeScripts passes them to teach with the texts and the rules for the whole lesson. Fixed
 * stations and ingredients are handles declared in describe, while the wrap, the duck portion and
 * the noodle bowl go by names that earlier steps keep. The third section starts from a bowl asked
 * of the kitchen manager, since it has no step that boils noodles.
 */
#include "game/kitchens/duck/shop4_make_food_manager.h"
#include "game/tutorials/restaurant_lesson.h"

namespace game {
namespace {

using enum Await;
using enum LessonTarget;
using enum FingerShows;

const std::vector<LessonText> talks = {
    /* 0 */ {"欢迎来到中国老北京烤鸭餐厅，美味的烤鸭现在就开始制作吧！",
             "Welcome to Peking Roast Duck Restaurant. Let's make yummy roast ducks now."},
    /* 1 */ {"点击卷饼，将卷饼准备好并放在桌子上。", "Click pancake to place the steamed pancake and little dish."},
    /* 2 */
    {"点击生鸭肉，将其挂在烤炉内开始烤制。", "Click duck to hang it in the oven and then toast it above the fire."},
    /* 3 */ {"请耐心等待烤鸭制作完毕。", "Please wait patiently for the roast duck to be done."},
    /* 4 */ {"点击烤炉内的烤鸭，进行收取，如果不收取，烤鸭会糊哦！", "Click to get the duck or it will be burnt."},
    /* 5 */
    {"点击片鸭台上的鸭肉3下，切一份鸭肉出来。",
     "Click the duck meat on the sliced stand three times to get one portion."},
    /* 6 */
    {"鸭肉切好了，放入盘子中准备销售吧。", "The duck meat is done.Now put it in the dish for serving customers."},
    /* 7 */
    {"太棒了，鸭肉卷饼做好了，快卖掉它吧。",
     "Perfect! The roast duck pancake is done. Let's sell it to customers now."},
    /* 8 */
    {"恭喜你解锁了炸酱面，因为制作复杂，我们先开始练习煮面吧。",
     "Congratulations! You have unlocked the zhajiang mian. As it's a little complicate,let's begin with practicing "
     "boiling noodles first."},
    /* 9 */ {"点击面碗，先放置一个面碗在桌子上。", "Click the bowl to place one bowl on the table first."},
    /* 10 */
    {"点击生面，煮锅将会自动开始进行煮面。",
     "Click the flour and then the noodles will be boiled automatically in the saucepan."},
    /* 11 */ {"请耐心等待面条煮熟。", "Please wait patiently for the noodles."},
    /* 12 */
    {"好了，将熟面拖动到碗中，就可以进行售卖了。", "Perfect! Drag noodles to the bowl and sell them customers."},
    /* 13 */ {"现在将面条卖个这位客人吧。", "Now sell noodles to this customer."},
    /* 14 */
    {"炸酱面怎么能缺了炸酱呢，现在就去做吧。",
     "As the core of zhajiang mian, zhajiang sauce is indispensable. Let's make it now."},
    /* 15 */ {"将面酱拖入到平底锅中。", "Drag sweet bean sauce to the pan."},
    /* 16 */
    {"点击肉末，将肉末放入平底锅中，和面酱进行组合制作。",
     "Click ground meat to place it in the pan and cook with the sweet bean sauce."},
    /* 17 */ {"请等待炸酱制作完成。", "Please wait patiently for the zhajiang sauce to be finished."},
    /* 18 */
    {"现在就将炸酱放入提前做好的面中吧。", "Now put zhajiang sauce in the noodles which you have prepared before."},
};

/// Asks for a bowl that has its noodles ("mian") already.
void creatMian() {
    // Run as the .before of friedSauce's opening step. Later steps there drag the sauce to
    // noodleBowl and then sell that bowl, yet none of them keeps one, so the request has to come
    // ahead of them all. The manager must exist when the step begins.
    Shop4MakeFoodManager::instance->creatZhajiangmianForGuide();
}

/// The roast-duck house's lesson.
class GuideShop4 : public RestaurantLesson {
public:
    void describe(Schema& schema) override;

private:
    void writeScripts() override;

    LessonSection firstWrap() const;
    LessonSection noodles() const;
    LessonSection friedSauce() const;

    Handle<Object> guide_boxR;        // the pancakes
    Handle<Object> guide_duckRaw;     // the raw ducks
    Handle<Object> guide_DuckM;       // the oven
    Handle<Object> guide_DuckCut;     // the carving board
    Handle<Object> guide_wanR;        // the pile of bowls
    Handle<Object> guide_mian_sheng;  // the raw noodles
    Handle<Object> guide_mianM;       // the noodle pot
    Handle<Object> guide_mian_shu;    // the cooked noodles
    Handle<Object> guide_mianjiang;   // the sweet bean sauce
    Handle<Object> guide_roumo_sheng; // the ground meat
    Handle<Object> guide_roumo_shu;   // the fried sauce
    Handle<Object> guide_chaoguo;     // the wok
    // Never a target, only the .inSight of the five steps in firstWrap that run from laying out
    // the wrap to cutting the duck.
    Handle<Object> wrapCounter;       // where the wraps are laid out
};

const RegisteredLesson<GuideShop4> registered{"GuideShop4"};

// Extends the base description, so the RestaurantLesson call must stay. The strings repeat the
// member names, including their mixed case, as in guide_DuckM beside guide_duckRaw.
void GuideShop4::describe(Schema& schema) {
    RestaurantLesson::describe(schema);
    schema.field("guide_boxR", guide_boxR);
    schema.field("guide_duckRaw", guide_duckRaw);
    schema.field("guide_DuckM", guide_DuckM);
    schema.field("guide_DuckCut", guide_DuckCut);
    schema.field("guide_wanR", guide_wanR);
    schema.field("guide_mian_sheng", guide_mian_sheng);
    schema.field("guide_mianM", guide_mianM);
    schema.field("guide_mian_shu", guide_mian_shu);
    schema.field("guide_mianjiang", guide_mianjiang);
    schema.field("guide_roumo_sheng", guide_roumo_sheng);
    schema.field("guide_roumo_shu", guide_roumo_shu);
    schema.field("guide_chaoguo", guide_chaoguo);
    // Declared with option where the other handles use field, which sets it apart from them in the
    // schema; keep the difference when lines are copied.
    schema.option("wrapCounter", wrapCounter);
}

// The list order follows the rising levels, 0, 4 and 10. Both rules apply to the three sections
// alike, since they are given to the lesson and not to a step.
void GuideShop4::writeScripts() {
    teach(Lesson::duck, {.texts = talks,
                         .sections = {firstWrap(), noodles(), friedSauce()},
                         .holds = {LessonRule::guestsComeAtOnce, LessonRule::wantsGuest}});
}

// clang-format off
LessonSection GuideShop4::firstWrap() const {
    // The wrap is kept as wrapBox at the start and stays unused until the meat is ready. The oven
    // then serves two steps, a wait for Cue::cooked and a tap that ends on Cue::handedOver. The
    // board's text asks for three taps, but they are one step: it ends when the portion is handed
    // over, not on a count, and keeps duckPortion for the drag to wrapBox.
    return {.level = 0, .steps = {
        {.await = reading, .text = 0, .bubble = Vec2{0, 0}},
        // The wrap is laid out on its counter, and waits there for the meat.
        {.await = tap, .endsOn = Cue::placed, .keeps = wrapBox, .text = 1, .target = guide_boxR, .inSight = wrapCounter,
         .bubble = Vec2{0, 50}, .hidesPellora = true, .delay = 1},
        {.await = tap, .endsOn = Cue::started, .text = 2, .target = guide_duckRaw, .inSight = wrapCounter,
         .bubble = Vec2{0, 0}, .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .text = 3, .target = guide_DuckM, .inSight = wrapCounter,
         .bubble = Vec2{0, 50}},
        // The oven and the board are lit, and the words say what to do there: no finger points.
        {.await = tap, .endsOn = Cue::handedOver, .text = 4, .target = guide_DuckM, .inSight = wrapCounter,
         .finger = never},
        {.await = tap, .endsOn = Cue::handedOver, .keeps = duckPortion, .text = 5, .target = guide_DuckCut,
         .inSight = wrapCounter, .finger = never},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 6, .target = duckPortion, .to = wrapBox},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 7, .target = wrapBox, .to = orderBubble, .bubble = Vec2{350, 0},
         .finger = atOnce},
        serving({.dim = false}),
    }};
}

// The raw noodles are what the player taps, but the wait that follows watches the pot,
// guide_mianM. The bowl is set out first because it is kept as noodleBowl, which is both where the
// cooked noodles are dropped and what is carried to the guest.
LessonSection GuideShop4::noodles() const {
    return {.level = 4, .steps = {
        {.await = reading, .text = 8, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::placed, .keeps = noodleBowl, .text = 9, .target = guide_wanR, .bubble = Vec2{0, 50},
         .hidesPellora = true, .delay = 1},
        {.await = tap, .endsOn = Cue::started, .text = 10, .target = guide_mian_sheng, .bubble = Vec2{0, 0},
         .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .text = 11, .target = guide_mianM, .bubble = Vec2{0, 50}},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 12, .target = guide_mian_shu, .to = noodleBowl,
         .bubble = Vec2{-100, 60}, .finger = atOnce},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 13, .target = noodleBowl, .to = orderBubble,
         .bubble = Vec2{350, 0}, .finger = atOnce},
        serving({.dim = false}),
    }};
}

// The wok plays three parts in turn: destination of the bean sauce, backdrop of the meat step, and
// the thing watched until Cue::cooked. The finished sauce is picked up through its own handle,
// guide_roumo_shu, and not from the wok. No dropping step follows the meat, because its tap step
// already ends on Cue::dropped; adding one would wait for a second drop.
LessonSection GuideShop4::friedSauce() const {
    return {.level = 10, .steps = {
        {.await = reading, .text = 14, .bubble = Vec2{0, 0}, .before = creatMian},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 15, .target = guide_mianjiang, .to = guide_chaoguo,
         .bubble = Vec2{-100, 60}, .finger = atOnce},
        dropping(),
        // A tap puts the meat into the wok, which ends the step; the wok is lit for those who drag it there instead.
        {.await = tap, .endsOn = Cue::dropped, .text = 16, .target = guide_roumo_sheng, .behind = guide_chaoguo,
         .bubble = Vec2{0, 0}, .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .text = 17, .target = guide_chaoguo, .bubble = Vec2{0, 50}},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 18, .target = guide_roumo_shu, .to = noodleBowl,
         .bubble = Vec2{-200, 0}, .finger = atOnce},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 13, .target = noodleBowl, .to = orderBubble,
         .bubble = Vec2{350, 0}, .finger = atOnce},
        serving({.dim = false}),
    }};
}
// clang-format on

} // namespace
} // namespace game
