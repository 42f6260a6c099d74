#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/lobby/upgrades/shop_upgrade_control.h"
#include "game/tutorials/lesson_engine.h"

namespace game {
namespace {

using enum Await;
using enum LessonTarget;
using Screen = ShopInforControl;

const std::vector<LessonText> talks = {
    /* 0 */ {"终于等到你啦！我是Pellora，从这一刻起，你将作为一名厨师开始你的美食生涯。",
             "Welcome to Marmaloo. I'm Pellora. From now on, you'll start your gourmet journey as a super chef."},
    /* 1 */
    {"鉴于你是新手，我们就从简单的餐车开始，请点击这里进入游戏。",
     "As a beginner, we'd better start from the easy food truck. Tap here to play."},
    /* 2 */
    {"欢迎来到店铺界面，我们在这里可对店铺进行各种操作。",
     "Welcome to the restaurant interface. You can enjoy all kinds of restaurant operations."},
    /* 3 */ {"点击这里，开始第一关的游戏。", "Tap here to start level 1."},
    /* 4 */
    {"太棒了，恭喜你赚到了第一桶金，那么我们开始升级店铺吧！",
     "Congratulations! You have earned your first bucket of gold. Now let's upgrade the restaurants."},
    /* 5 */
    {"完成店铺的任务，可获得丰富的奖励哦，点击这里。",
     "Rich rewards will be offered after completing the restaurant tasks .Tap here."},
    /* 6 */ {"领取已经完成任务的奖励吧。", "Pick rewards after completing the tasks."},
    /* 7 */ {"现在，我们去升级店铺装饰吧，点击这里进入。", "Now let's upgrade the interior items. Tap here to start."},
    /* 8 */
    {"终于可以雇佣侍者了，点击这里进入侍者界面。", "You can hire waiters now. Tap here to enter the waiter interface."},
    /* 9 */
    {"侍者可提升店铺挂机营收，点击这里雇佣侍者。",
     "Waiters can help to raise earnings when hanging. Tap here to hire waiters."},
    /* 10 */ {"点击这里，用金币升级饮料机。", "Tap here to upgrade the juice dispenser with your coins."},
    /* 11 */
    {"现在，我们就去体验下升级后的变化吧，点击这里开始。",
     "Now let's experience the new changes after upgrading. Tap here to start."},
    /* 12 */
    {"升级店铺装饰，可带来很多好处，点击这里进行升级。",
     "Upgrade the interior items will make it more enjoyable. Tap here to upgrade."},
};

constexpr float pauseSeconds = 0.45F;
/// The clouds take this long to part over the restaurant screen.
constexpr float cloudSeconds = 3;
/// Time to read what the card is before it lights up.
constexpr float readFirstSeconds = 0.3F;
/// Enough for the decoration that the lesson has the player buy.
constexpr int decorationGift = 1300;

/// The screen's next waiter can be hired: the lesson would otherwise point at a button that does nothing.
bool isWaiterForHire() {
    const ShopBean& here = GameBean::getShopBean();
    return !here.isWaiterHaveNumMax() && here.isUnlockProgress();
}

StepTarget onScreen(Handle<Object> Screen::*anchor) {
    return [anchor] { return Screen::instance ? (*Screen::instance.*anchor).get() : nullptr; };
}

/// The lesson of the town and the restaurant screen, from the first start to the first waiter.
class GuideLobby : public LessonEngine {
public:
    void describe(Schema& schema) override {
        LessonEngine::describe(schema);
        schema.field("trans_shop1", trans_shop1);
    }

private:
    void writeScripts() override {
        teach(Lesson::lobby, {.texts = talks,
                              .sections = {firstStart(), kitchenUpgrade(), tasksAndDecorations(), waiters()},
                              .pause = pauseSeconds,
                              .keepsMask = true,
                              .sendsStatistics = true});
    }

    void onSectionEnd() override {
        // The task list is held still for a claim, which a section that was cut short never gets to.
        if (Screen::instance)
            Screen::instance->sv_task->require<SizeFitter>().setEnabled(true);
    }

    LessonSection firstStart() const;
    LessonSection kitchenUpgrade() const;
    LessonSection tasksAndDecorations() const;
    static LessonSection waiters();

    void bringIntoView(LessonTarget card) const {
        if (Object* found = target(card))
            found->moveToFirst();
    }

    bool canUpgrade(LessonTarget card) const { return target(card)->require<ShopUpgradeControl>().canUpgrade(); }

    Handle<Object> trans_shop1;
};

const RegisteredLesson<GuideLobby> registered{"GuideLobby"};

// clang-format off
LessonSection GuideLobby::firstStart() const {
    return {.screen = LessonScreen::town, .steps = {
        {.await = reading, .text = 0, .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::restaurantEntered, .text = 1, .target = trans_shop1, .bubble = Vec2{347, -85}},
        {.await = reading, .text = 2, .bubble = Vec2{0, 0}, .delay = cloudSeconds},
        {.await = tap, .endsOn = Cue::levelChosen, .text = 3, .target = onScreen(&Screen::guide_step3)},
        {.await = tap, .endsOn = Cue::levelStarted, .target = onScreen(&Screen::guide_step4)},
    }, .saves = false};
}

// The food truck's lesson, which shares the counter, has the steps since the section before.
LessonSection GuideLobby::kitchenUpgrade() const {
    return {.first = 20, .screen = LessonScreen::restaurant, .onlyIn = Lesson::truck, .afterWon = 0, .steps = {
        {.await = tap, .endsOn = Cue::upgradesOpened, .holds = {LessonRule::taskListStaysPut},
         .marks = LessonMark::kitchenUpgrades, .text = 4, .target = onScreen(&Screen::b_upgrade_chufang),
         .mirrored = true},
        {.await = tap, .endsOn = Cue::upgradeBought, .marks = LessonMark::kitchenUpgradeCard, .text = 10,
         .target = kitchenCardButton, .behind = kitchenCard, .bubble = Vec2{210, 0}, .lightsAfter = readFirstSeconds,
         .deafFor = LessonStep::throughout, .before = [this] { bringIntoView(kitchenCard); },
         .possible = [this] { return canUpgrade(kitchenCard); }},
        {.await = tap, .endsOn = Cue::upgradesClosed, .target = onScreen(&Screen::guide_step22),
         .saves = Saves::onArrival},
        {.await = tap, .endsOn = Cue::levelChosen, .resumes = true, .text = 11,
         .target = onScreen(&Screen::guide_step23), .bubble = Vec2{0, 0}, .finger = FingerShows::atOnce,
         .saves = Saves::onArrival},
        {.await = tap, .endsOn = Cue::levelStarted, .target = onScreen(&Screen::guide_step4), .saves = Saves::onArrival},
    }, .holdsBefore = {LessonRule::taskListStaysPut}};
}

LessonSection GuideLobby::tasksAndDecorations() const {
    return {.screen = LessonScreen::restaurant, .afterWon = 1, .leftCountsAsDone = true, .steps = {
        {.await = tap, .endsOn = Cue::tasksOpened, .holds = {LessonRule::taskListStaysPut},
         .marks = LessonMark::tasksAndDecorations, .text = 5, .target = onScreen(&Screen::b_renwu),
         .bubble = Vec2{0, 116}, .lightsAfter = readFirstSeconds},
        // The tasks fill the screen, and the bubble has room only beside them.
        {.await = tap, .endsOn = Cue::taskClaimed, .holds = {LessonRule::awaitsTaskClaim}, .text = 6,
         .target = taskRowButton, .behind = taskRow, .bubble = Vec2{70, -145}, .sparesPellora = true,
         .saves = Saves::onLeaving},
        {.await = tap, .endsOn = Cue::tasksClosed, .target = onScreen(&Screen::guide_step27), .saves = Saves::onLeaving},
        // The panel opens on the decorations' page, so step 29, which would turn to it, is passed over.
        {.await = tap, .endsOn = Cue::upgradesOpened, .text = 7, .target = onScreen(&Screen::b_upgrade_zhuangshi),
         .bubble = Vec2{70, 0}, .mirrored = true, .saves = Saves::onLeaving},
        {.number = 30, .await = tap, .endsOn = Cue::upgradeBought, .text = 12, .target = decorationCardButton,
         .behind = decorationCard, .bubble = Vec2{230, 0}, .mirrored = true, .lightsAfter = readFirstSeconds,
         .before = [this] { GameBean::addPlayerGolds(decorationGift, true); bringIntoView(decorationCard); },
         .possible = [this] { return canUpgrade(decorationCard); }},
    }, .holdsBefore = {LessonRule::taskListStaysPut}};
}

// The food truck's lesson, which shares the counter, has the steps since the section before.
LessonSection GuideLobby::waiters() {
    return {.first = 44, .screen = LessonScreen::restaurant, .afterWon = 19, .beginsIf = isWaiterForHire, .steps = {
        {.await = tap, .endsOn = Cue::waitersOpened, .text = 8, .target = onScreen(&Screen::b_waiter),
         .bubble = Vec2{0, 0}},
        {.await = tap, .endsOn = Cue::hireTapped, .text = 9, .target = onScreen(&Screen::b_hireWaiter),
         .bubble = Vec2{-291, -145}, .deafFor = LessonStep::throughout},
    }};
}
// clang-format on

} // namespace
} // namespace game
