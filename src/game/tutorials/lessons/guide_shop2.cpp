/*
 * Scripts the barbecue lesson as data: two sections of steps, for levels 0 and 9, handed to teach
 * together with the texts they quote. Each step says what is awaited, and most also name the cue
 * that ends it and the thing to point at. The class holds no handles of its own; the stations are
 * reached through the kitchen manager by inKitchen.
 */
#include "game/kitchens/barbecue/shop2_make_food_manager.h"
#include "game/tutorials/restaurant_lesson.h"

namespace game {
namespace {

using enum Await;
using enum LessonTarget;
using Kitchen = Shop2MakeFoodManager;

// Steps pick their words by index, so a line inserted in the middle shifts the words of later
// steps: 0 to 3 serve kebabAndSauce, 4 to 7 deepFryer.
const std::vector<LessonText> talks = {
    /* 0 */ {"欢迎来到巴西风情烤肉店，我们现在就开始烤肉吧！",
             "Welcome to the Brazil Barbecue Shop. Let's start the barbecue now. "},
    /* 1 */ {"请点击这里，放置烤肉餐盘。", "Tap here to place the barbecue plates."},
    /* 2 */ {"点击牛肉串，开始肉串烤制。", "Tap on the beef kebabs to grill."},
    /* 3 */
    {"拖动烤肉酱到餐盘上，搭配牛肉串一同出售。",
     "Drag the barbecue sauce to the plate. Sold together with the beef kebabs."},
    /* 4 */
    {"炸薯条机已经解锁，我们现在可以开始制作薯条了。", "The deep fryer has been unlocked. Let's make fries now."},
    /* 5 */ {"点击炸薯条机，开始薯条制作。", "Tap on the deep fryer to make fries."},
    /* 6 */ {"请耐心等待薯条制作完成。", "Please wait patiently for the fries to be done."},
    /* 7 */
    {"点击薯条机，收取薯条，如果不点击，薯条会炸糊哦！",
     "Tap on the deep fryer to collect fries. If not, the fries will be burnt."},
};

// The lambda stores just the member pointer and reads Kitchen::instance at each call. A section
// can therefore be built before the kitchen exists, but its targets can be asked for only once it
// does.
StepTarget inKitchen(Handle<Object> Kitchen::*station) {
    return [station] { return (*Kitchen::instance.*station).get(); };
}

// clang-format off
LessonSection kebabAndSauce() {
    // The plate kept by the first tap is where the sauce is dragged later, so that tap must stay
    // ahead of the pickUp.
    return {.level = 0, .steps = {
        {.await = reading, .text = 0, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::placed, .keeps = skewerPlate, .text = 1,
         .target = inKitchen(&Kitchen::guide_panziR), .hidesPellora = true},
        {.await = tap, .endsOn = Cue::started, .text = 2, .target = inKitchen(&Kitchen::guide_kaorouR),
         .bubble = Vec2{-220, 0}, .hidesPellora = true},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 3, .target = inKitchen(&Kitchen::guide_kaoroujiangShaozi),
         .to = skewerPlate, .behind = inKitchen(&Kitchen::guide_kaoroujiangR), .finger = FingerShows::atOnce,
         .hidesPellora = true},
        dropping({.text = LessonStep::sameText, .deafFor = LessonStep::throughout}),
    }};
}

// The fryer is tapped twice, to start and to collect. The wait for Cue::cooked between the taps
// keeps the second from being asked for while the fries are still raw.
LessonSection deepFryer() {
    return {.level = 9, .steps = {
        {.await = reading, .text = 4, .bubble = Vec2{110, -65}},
        {.await = tap, .endsOn = Cue::started, .text = 5, .target = inKitchen(&Kitchen::guide_chipM),
         .hidesPellora = true},
        {.await = waiting, .endsOn = Cue::cooked, .text = 6, .hidesPellora = true},
        {.await = tap, .endsOn = Cue::handedOver, .text = 7, .target = inKitchen(&Kitchen::guide_chipM),
         .hidesPellora = true},
    }};
}
// clang-format on

/// The barbecue's lesson.
class GuideShop2 : public RestaurantLesson {
    void writeScripts() override {
        teach(Lesson::barbecue, {.texts = talks, .sections = {kebabAndSauce(), deepFryer()}});
    }
};

const RegisteredLesson<GuideShop2> registered{"GuideShop2"};

} // namespace
} // namespace game
