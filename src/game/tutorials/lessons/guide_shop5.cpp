/*
 * Scripts four sections of the Japanese lesson: salmon sushi at level 0, tempura at level 5,
 * octopus sushi at level 10 and eel sushi at level 24. The sushi sections share one pattern, in
 * which ingredients are dragged one by one to the board and the result goes from there to the
 * plate. Only the first cooks rice and sells the dish; the later two fill the rice stack
 * beforehand and stop at the plate. Many steps carry no text and leave the showing to their
 * targets.
 */
#include "game/level/sources/stack.h"
#include "game/tutorials/restaurant_lesson.h"

namespace game {
namespace {

using enum Await;
using enum LessonTarget;
using enum FingerShows;

const std::vector<LessonText> talks = {
    /* 0 */ {"恭喜您开启了日式料理餐厅，餐厅主营寿司、天妇罗，我们先从寿司制作入手。",
             "Congratulations！You have opened a Japanese restaurant. The main business of the restaurant is sushi and "
             "tempura."},
    /* 1 */ {"请耐心等待米饭制作完毕。", "Please wait patiently while the rice is cooked."},
    /* 2 */ {"干的不错，现在就卖掉寿司吧。", "Good job. Sell the sushi now."},
    /* 3 */ {"现在我们可以做第二个主打菜了，天妇罗。", "Now we can make the second main dish, tempura."},
    /* 4 */
    {"寿司有不同的种类，现在我们就去做一个新式寿司。",
     "There are different kinds of sushi, and now we're going to make a new type of sushi."},
};

/// The Japanese restaurant's lesson.
class GuideShop5 : public RestaurantLesson {
public:
    void describe(Schema& schema) override;

private:
    void writeScripts() override;

    LessonSection salmonSushi() const;
    LessonSection tempura() const;
    LessonSection octopusSushi() const;
    LessonSection eelSushi() const;
    // Needs a Stack on the rice object, which is why stack.h is included. It can be const because
    // it changes the object behind the handle, not the lesson.
    void fillRiceTub() const { guide_mifan->require<Stack>().setNumFull(); }

    Handle<Object> guide_mifanR;        // the rice cooker
    Handle<Object> guide_anban;         // the sushi board
    Handle<Object> guide_mifan;         // the cooked rice
    Handle<Object> guide_jiemo;         // the wasabi
    Handle<Object> guide_sanwenyu;      // the salmon
    Handle<Object> guide_qieziR;        // the eggplants
    Handle<Object> guide_miangang;      // the batter bowl
    // Filled from the scene like the other handles, not kept by a step: tempura taps it right
    // after the eggplant has been placed.
    Handle<Object> batteredPiece;       // its first place
    Handle<Object> guide_zhangyu;       // the octopus
    Handle<Object> guide_zicai;         // the seaweed
    Handle<Object> guide_manyu;         // the eel
    Handle<Object> guide_danhuangjiang; // the egg-yolk sauce
    Handle<Object> guide_kaoqiang;      // the grill gun
};

const RegisteredLesson<GuideShop5> registered{"GuideShop5"};

// Adds this restaurant's handles after those of the base; each is declared under the name of its
// member, so the two should be changed together.
void GuideShop5::describe(Schema& schema) {
    RestaurantLesson::describe(schema);
    schema.field("guide_mifanR", guide_mifanR);
    schema.field("guide_anban", guide_anban);
    schema.field("guide_mifan", guide_mifan);
    schema.field("guide_jiemo", guide_jiemo);
    schema.field("guide_sanwenyu", guide_sanwenyu);
    schema.field("guide_qieziR", guide_qieziR);
    schema.field("guide_miangang", guide_miangang);
    schema.field("batteredPiece", batteredPiece);
    schema.field("guide_zhangyu", guide_zhangyu);
    schema.field("guide_zicai", guide_zicai);
    schema.field("guide_manyu", guide_manyu);
    schema.field("guide_danhuangjiang", guide_danhuangjiang);
    schema.field("guide_kaoqiang", guide_kaoqiang);
}

// Holds wantsGuest alone, without the guestsComeAtOnce rule that the ice-cream and duck lessons
// add to it.
void GuideShop5::writeScripts() {
    teach(Lesson::japanese, {.texts = talks,
                             .sections = {salmonSushi(), tempura(), octopusSushi(), eelSushi()},
                             .holds = {LessonRule::wantsGuest}});
}

// clang-format off
LessonSection GuideShop5::salmonSushi() const {
    // Rice has to be cooked before it can be dragged, so the cooker is tapped and waited for
    // first. The board is then the destination of rice, wasabi and salmon, each with its own
    // pickUp and dropping, and after that the source of the finished sushi. The last pair carries
    // the plate to the order bubble, the one sale in the restaurant's lesson.
    return {.level = 0, .steps = {
        {.await = reading, .text = 0, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::started, .target = guide_mifanR, .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .text = 1, .target = guide_mifanR, .bubble = Vec2{0, 50}},
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_mifan, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_jiemo, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_sanwenyu, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_anban, .to = sushiPlate},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 2, .target = sushiPlate, .to = orderBubble,
         .bubble = Vec2{350, 0}, .finger = atOnce},
        serving({.dim = false}),
    }};
}

LessonSection GuideShop5::tempura() const {
    // Ends on Cue::started of the second tap, so frying and selling are left to the player. The
    // second tap aims at the piece placed by the first, with the batter bowl given as what lies
    // behind it.
    return {.level = 5, .steps = {
        {.await = reading, .text = 3, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::placed, .target = guide_qieziR, .hidesPellora = true},
        {.await = tap, .endsOn = Cue::started, .target = batteredPiece, .behind = guide_miangang, .hidesPellora = true},
    }};
}

LessonSection GuideShop5::octopusSushi() const {
    // The rice stack is filled before the opening text, since this section goes straight to
    // dragging rice and has no cooker step. The lambda captures this, so the lesson object must
    // outlive the section.
    return {.level = 10, .steps = {
        {.await = reading, .text = 4, .bubble = Vec2{0, 0}, .before = [this] { fillRiceTub(); }},
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_mifan, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_zhangyu, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_zicai, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_anban, .to = sushiPlate},
        dropping(),
    }};
}

LessonSection GuideShop5::eelSushi() const {
    // Fills the rice as octopusSushi does, then differs at the grill gun. Its pickUp is followed
    // by a hold instead of dropping: the gun has to stay on the sushi until Cue::cooked, and
    // Cue::missed sends the step back. The grillGunLetsGo rule is held by that step alone.
    return {.level = 24, .steps = {
        {.await = reading, .text = 4, .bubble = Vec2{0, 0}, .before = [this] { fillRiceTub(); }},
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_mifan, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_manyu, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_danhuangjiang, .to = guide_anban},
        dropping(),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_kaoqiang, .to = guide_anban},
        {.await = hold, .endsOn = Cue::cooked, .backOn = Cue::missed, .holds = {LessonRule::grillGunLetsGo}},
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = guide_anban, .to = sushiPlate},
        dropping(),
    }};
}
// clang-format on

} // namespace
} // namespace game
