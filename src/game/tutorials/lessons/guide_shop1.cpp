/*
 * Teaches the food truck's kitchen through step tables and adds two tips that game events set off.
 * writeScripts hands the tables to the lesson engine; steps point at scene objects through the
 * handles below, or at objects that an earlier cue or fillFirstCups stored under a LessonTarget
 * name. The truck lesson shares its counter with the lobby lesson, so the two tables interleave: a
 * change in the length of a section in either one can collide with the other.
 */
#include "game/kitchens/common/kitchen_manager.h"
#include "game/level/food/drinks_control.h"
#include "game/level/food/drinks_manager.h"
#include "game/tutorials/restaurant_lesson.h"

namespace game {
namespace {

using enum Await;
using enum LessonTarget;

// Steps refer to these by index, so a new text belongs at the end; one put in between would shift
// the texts of later steps.
const std::vector<LessonText> talks = {
    /* 0 */ {"这是您的第一位客人，满足客人提出的需求，便可以获得相应的回报。",
             "Here's your first customer. Meet customer's needs to gain your earnings."},
    /* 1 */ {"点击这里，放置面包。", "Tap here to place the hamburger."},
    /* 2 */ {"点击培根进行制作。", "Tap on the bacon to make it."},
    /* 3 */ {"请耐心等待，培根即将煎熟。", "Please wait patiently. The bacon is about to be done."},
    /* 4 */ {"拖动培根，将培根放置在面包上。", "Drag the bacon to the plate."},
    /* 5 */ {"您的菜制作好了，现在拖动它到客人处，进行上菜。", "Your food is ready. Drag it to your customer."},
    /* 6 */ {"别忘了收钱哦！", "Don't forget to collect money."},
    /* 7 */
    {"这位客人想要一杯饮料，饮料机会自动制作饮料。",
     "This customer needs a cup of juice. You can use the automatic juice dispenser to make it."},
    /* 8 */ {"请等待饮料自动填满。", "Please wait for the juice to fill up automatically."},
    /* 9 */ {"杯子满了，拖动杯子到客人处进行售卖吧！", "The cup is full. Drag it to your customer."},
    /* 10 */ {"请等待客人到来", "Please wait for a customer to come."},
    /* 11 */
    {"恭喜你解锁了煎鸡排，我们现在就去制作吧！",
     "Congratulations! You have unlocked the fried chicken. Let's make it now."},
    /* 12 */ {"请耐心等待鸡排煎熟。", "Please wait for the fried chicken patiently."},
    /* 13 */
    {"恭喜你解锁了第一个配料，沙拉酱，请点击培根开始制作。",
     "Congratulations! You have unlocked the first ingredient, salad. Tap on the bacon to start making."},
    /* 14 */
    {"恭喜你解锁了番茄酱，番茄酱和鸡排搭配可以一同出售。",
     "Congratulations! You have unlocked the ketchup which is perfect for matching the fried chicken."},
    /* 15 */
    {"恭喜你解锁了西蓝花，西蓝花可以和鸡排搭配哦！",
     "Congratulations! You have unlocked the broccoli which can be sold together with the fried chicken."},
    /* 16 */
    {"太棒了，你现在拥有了一台爆米花机，点击机器开始制作吧。",
     "Great! You have owned a popcorn machine. Tap here to make popcorns now."},
};

// Both tips use this table, burntTip with index 0 and goldTip with index 1.
const std::vector<LessonText> talksOther = {
    /* 0 */ {"糊掉的食物需要扔掉才行", "Burnt food has to go in the bin."},
    /* 1 */ {"要收到钱客人才会来", "Collect your money, or no new customers will come."},
};

/// Clear of the customer and the whole kitchen, so that Pellora can stay there from step to step.
constexpr Vec2 besideCustomer{409, 216};
constexpr Vec2 newsPlace{0, 27.5F};

/// The food truck's lesson, and its two tips on burnt food and on money left lying.
class GuideShop1 : public RestaurantLesson {
public:
    void describe(Schema& schema) override;

private:
    void writeScripts() override;
    void onSectionEnd() override;
    /// Fills the cups that the first section held back, and points at the last of them.
    void fillFirstCups();

    // Holds steps 5 to 19 and ends at 20, where the lobby's kitchen upgrade begins; a step added
    // here would run into it. Plate, bacon and coin bag become targets through the keeps of the
    // steps that produce them, while the drink is set by fillFirstCups. That call changes the
    // lesson's targets, which is why this method is not const like its neighbours.
    LessonSection firstCustomers();
    LessonSection secondFood() const;
    LessonSection salad() const;
    static LessonSection newTopping(int level, int text, const Handle<Object>& topping);
    LessonSection popcorn() const;
    LessonSection burntTip() const;
    LessonSection goldTip() const;

    Handle<Object> guide_drinkM;    // the drink machine
    Handle<Object> trans_hezi;      // the boxes
    Handle<Object> trans_mianbao;   // the bread
    Handle<Object> trans_kaojipai;  // the raw chicken
    Handle<Object> trans_peigenluo; // the raw bacon
    Handle<Object> trans_shala;     // the salad
    Handle<Object> trans_fanqie;    // the ketchup
    Handle<Object> trans_xilanhua;  // the broccoli
    Handle<Object> trans_baomihua;  // the popcorn machine
    Handle<Object> trans_rubbish;   // the bin
    Handle<Object> trans_goldViwe;  // where the coin bags lie
};

const RegisteredLesson<GuideShop1> registered{"GuideShop1"};

// The base class describes its own fields first. A handle that a step table uses as a target needs
// its entry here too.
void GuideShop1::describe(Schema& schema) {
    RestaurantLesson::describe(schema);
    schema.field("guide_drinkM", guide_drinkM);
    schema.field("trans_hezi", trans_hezi);
    schema.field("trans_mianbao", trans_mianbao);
    schema.field("trans_kaojipai", trans_kaojipai);
    schema.field("trans_peigenluo", trans_peigenluo);
    schema.field("trans_shala", trans_shala);
    schema.field("trans_fanqie", trans_fanqie);
    schema.field("trans_xilanhua", trans_xilanhua);
    schema.field("trans_baomihua", trans_baomihua);
    schema.field("trans_rubbish", trans_rubbish);
    schema.field("trans_goldViwe", trans_goldViwe);
}

void GuideShop1::writeScripts() {
    // The order of the sections sets their numbers where none is written: salad follows secondFood
    // at 39 to 41, and the two toppings take 42 and 43. The arguments of newTopping are a level
    // counted from 0 and an index into talks, so 13 and 14 mean the fourteenth level and the
    // ketchup text.
    teach(Lesson::truck, {.texts = talks,
                          .sections = {firstCustomers(), secondFood(), salad(), newTopping(13, 14, trans_fanqie),
                                       newTopping(16, 15, trans_xilanhua), popcorn()},
                          .sendsStatistics = true,
                          .holds = {LessonRule::guestsComeAtOnce},
                          .holdsWhileLoaded = {LessonRule::ownsCamera}});
    // Customers keep coming at once while a tip holds the kitchen up.
    teach(Lesson::burntTip, {.texts = talksOther, .sections = {burntTip()}, .holds = {LessonRule::guestsComeAtOnce}});
    teach(Lesson::goldTip, {.texts = talksOther, .sections = {goldTip()}, .holds = {LessonRule::guestsComeAtOnce}});
}

// Does not ask which section or tip has ended, so the camera is reset and drinks are requested
// after each of them, including those that never held cups back. The kitchen and drinks managers
// must still exist at that point.
void GuideShop1::onSectionEnd() {
    KitchenManager::current->showGuideCamera(false);
    // The first section holds the cups back, and may have been cut short before it asked for them.
    DrinksManager::instance->createDrinks();
}

// Runs when step 16 is done, so that the drink target is set before step 17 waits for it to fill
// and step 18 has it picked up. If createDrinks returns null, the drink target is left as it was.
void GuideShop1::fillFirstCups() {
    if (DrinksControl* cup = DrinksManager::instance->createDrinks())
        setTarget(drink, cup->object());
}

// clang-format off
LessonSection GuideShop1::firstCustomers() {
    // It begins as soon as the kitchen is laid out, before the target banner, so that the first customer comes to it.
    return {.first = 5, .beginsOn = Cue::kitchenOpened, .steps = {
        {.await = waiting, .endsOn = Cue::seated,
         .holds = {LessonRule::wantsGuest, LessonRule::cupsWait, LessonRule::firstGuestSoon}, .dim = false},
        {.await = reading, .text = 0, .target = orderBubble, .bubble = besideCustomer},
        {.await = tap, .endsOn = Cue::placed, .keeps = breadPlate, .text = 1, .target = trans_mianbao},
        {.await = tap, .endsOn = Cue::started, .keeps = bacon, .text = 2, .target = trans_peigenluo},
        {.await = waiting, .endsOn = Cue::cooked, .text = 3, .target = bacon, .deafFor = LessonStep::throughout},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 4, .target = bacon, .to = breadPlate},
        dropping({.holds = {LessonRule::binRefusesFood}}),
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 5, .target = breadPlate, .to = orderBubble,
         .finger = FingerShows::atOnce},
        serving({.keeps = coinBag, .dim = false}),
        {.await = tap, .endsOn = Cue::bagCollected, .endsAfterPause = true, .text = 6, .target = coinBag,
         .mirrored = true, .deafFor = 1},
        {.await = waiting, .endsOn = Cue::seated, .holds = {LessonRule::wantsGuest}, .dim = false},
        {.await = reading, .text = 7, .after = [this] { fillFirstCups(); }},
        {.await = waiting, .endsOn = Cue::filled, .text = 8, .target = drink, .behind = guide_drinkM,
         .deafFor = LessonStep::throughout},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = 9, .target = drink, .to = orderBubble,
         .deafFor = LessonStep::throughout},
        serving({.keeps = coinBag, .dim = false}),
    }, .holdsBefore = {LessonRule::firstGuestSoon}};
}

// Frying and serving the chicken takes steps 31 to 38. The opening skip step uses up 31 and ends
// at once, so the first tap is at 32. Progress is saved on the way, but a section left midway
// counts as done when a level next opens.
LessonSection GuideShop1::secondFood() const {
    // The number has to be written: by place the section would begin at 20, where firstCustomers
    // ends, on top of the lobby's kitchen upgrade. The lobby's decorations section ends at 31 and
    // so leads here.
    return {.first = 31, .level = 4, .leftCountsAsDone = true, .steps = {
        {.await = skip, .holds = {LessonRule::wantsGuest}},
        {.await = tap, .endsOn = Cue::placed, .keeps = chickenBox, .holds = {LessonRule::wantsGuest}, .text = 11,
         .target = trans_hezi, .bubble = besideCustomer, .saves = Saves::onLeaving},
        {.await = tap, .endsOn = Cue::started, .keeps = chicken, .holds = {LessonRule::wantsGuest},
         .target = trans_kaojipai, .saves = Saves::onLeaving},
        {.await = waiting, .endsOn = Cue::cooked, .holds = {LessonRule::wantsGuest}, .text = 12, .target = chicken,
         .deafFor = LessonStep::throughout, .saves = Saves::onLeaving},
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = chicken, .to = chickenBox, .saves = Saves::onLeaving},
        dropping({.holds = {LessonRule::binRefusesFood}, .saves = Saves::onLeaving}),
        {.await = pickUp, .endsOn = Cue::pickedUp, .target = chickenBox, .to = orderBubble, .saves = Saves::onLeaving},
        serving({.keeps = coinBag}),
    }, .holdsBefore = {LessonRule::firstGuestAtLessonSeat}};
}

// Takes its first number, 39, from the end of secondFood. The salad step keeps the bacon text in
// the bubble, and the closing drop takes over its target and destination; a miss goes back from 41
// to 40.
LessonSection GuideShop1::salad() const {
    return {.level = 8, .leftCountsAsDone = true, .steps = {
        {.await = tap, .endsOn = Cue::placed, .keeps = breadPlate, .text = 13, .target = trans_mianbao,
         .bubble = newsPlace, .deafFor = LessonStep::throughout, .saves = Saves::onLeaving},
        {.await = pickUp, .endsOn = Cue::pickedUp, .text = LessonStep::sameText, .target = trans_shala,
         .to = breadPlate, .bubble = Vec2{-130, 0}, .deafFor = LessonStep::throughout, .saves = Saves::onLeaving},
        dropping(),
    }};
}

// A single reading step: a tap anywhere ends it, and the player need not use the topping. The
// finger is set to appear at once because by default it never shows at a reading step.
LessonSection GuideShop1::newTopping(int level, int text, const Handle<Object>& topping) {
    return {.level = level, .steps = {
        {.await = reading, .text = text, .target = topping, .bubble = newsPlace, .finger = FingerShows::atOnce},
    }};
}

// Written as 46 because the lobby's waiters section holds 44 and 45; by place it would begin at 44
// and collide with that. It is through as soon as the machine has been started.
LessonSection GuideShop1::popcorn() const {
    return {.first = 46, .level = 23, .steps = {
        {.await = tap, .endsOn = Cue::started, .text = 16, .target = trans_baomihua, .bubble = newsPlace},
    }};
}

// The grill is found from the burnt food, two parents up, and only when the step asks for it:
// while the table is being written, no food has burnt yet. Without a burnt food target it yields
// null, and nothing is lit behind.
LessonSection GuideShop1::burntTip() const {
    // Black food would be lost on a dimmed grill.
    const auto grill = [this] { return target(burntFood) ? target(burntFood)->parent()->parent() : nullptr; };
    // The cue that begins the tip also supplies the burnt food that its steps point at. The second
    // step is written out instead of using dropping(), because it must end on binned, not on
    // dropped.
    return {.beginsOn = Cue::burnt, .keeps = burntFood, .steps = {
        // The hint runs across the whole kitchen below a street of customers: there is room for the words alone.
        {.await = pickUp, .endsOn = Cue::pickedUpBurnt, .text = 0, .target = burntFood, .to = trans_rubbish,
         .behind = grill, .hidesPellora = true},
        {.await = drop, .endsOn = Cue::binned, .backOn = Cue::missed, .text = LessonStep::sameText,
         .saves = Saves::onArrival},
    }};
}

// One step that points at the place where the bags lie instead of at a single bag, so collecting a
// bag ends it. It needs no particular order from a customer and can therefore run in challenges
// too.
LessonSection GuideShop1::goldTip() const {
    return {.beginsOn = Cue::bagsPiledUp, .inChallenges = true, .steps = {
        {.await = tap, .endsOn = Cue::bagCollected, .text = 1, .target = trans_goldViwe, .bubble = Vec2{150, -170},
         .finger = FingerShows::never},
    }};
}
// clang-format on

} // namespace
} // namespace game
