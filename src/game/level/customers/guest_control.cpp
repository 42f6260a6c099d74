/*
 * Takes a customer from the walk in, through waiting and eating, to the walk out. setData builds
 * the order and setDirAndPoint starts walkIn, which ends in sitDown; from there update drains the
 * patience while watchMood turns the bar into moods. isEat marks foods as eaten, and either a
 * finished order or lost patience ends in goOut, which leaves the payment and starts walkOut.
 * isMoveDone is set on sitting down and cleared on leaving, and isOut lets a customer leave just
 * once.
 */
#include "game/level/customers/guest_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/counter/gold_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/level/customers/guest_records.h"
#include "game/level/customers/order_bubble.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/screen/game_hud.h"

#include <algorithm>

namespace game {
namespace {

const Registered<GuestControl> registered{"GuestControl"};

/// The figure's clips for one mood.
struct MoodClips {
    const char* stand;
    const char* walk;
};

constexpr std::array<MoodClips, moodCount> moodClips{{
    {"stand_kaixin", "walk_kaixin"},
    {"stand_fangsong", "walk_fangsong"},
    {"stand_bugaoxing", "walk_bugaoxing"},
}};
constexpr const char* sighClip = "bunaifan";
constexpr const char* protestClip = "shengqi";
constexpr const char* rageClip = "fennu";
constexpr const char* stormOffClip = "walk_fennu";
/// The walk of a figure that passes behind another, if its walk shows more than the figure.
constexpr std::string_view hushedSuffix = "_behind";

// The patience bar is happy above the first share and angry from the second down.
constexpr float step_1 = 0.75F;
constexpr float step_2 = 0.3F;
/// The share of its full patience that each eaten food gives back.
constexpr float backTime = 0.2F;
constexpr int tipSpread = 2;

constexpr float bubbleDelay = 0.2F;
constexpr float moodInterval = 0.2F;
constexpr float doneDelay = 1;
constexpr float bagScale = 0.5F;

constexpr std::string_view angryGuests = "task_26";
/// The places on the counter for coin bags.
constexpr std::size_t bagsThatFillTheCounter = 4;

const MoodClips& clipsOf(Mood mood) {
    return moodClips.at(static_cast<std::size_t>(mood));
}

void playThenLoop(Animator& figure, const char* once, const char* loop) {
    figure.play(once, false);
    figure.queue(loop, true);
}

int drawTip(Mood mood) {
    if (mood == Mood::angry)
        return 0;
    const int usual = GameManager::instance->data_tip / (mood == Mood::happy ? 1 : 2);
    // With data_tip 10 a happy customer gives 8 to 12 and a middling one, whose usual tip is 5,
    // gives 3 to 7. The added 1 lets the highest amount be drawn.
    return Random::range(usual - tipSpread, usual + tipSpread + 1);
}

bool breaksChallenge(GuestControl::Leaving reason) {
    using enum GuestControl::Leaving;
    if (reason == served)
        return false;
    // Leaving unserved breaks everyoneSatisfied whatever the reason. Of the other two rules,
    // closing time breaks servedByClosing and lost patience breaks nobodyAngry.
    return GameManager::hasRule(ChallengeRule::everyoneSatisfied) ||
           GameManager::hasRule(reason == closingTime ? ChallengeRule::servedByClosing : ChallengeRule::nobodyAngry);
}

void tellLessonsOfPayment(Object& bag) {
    lessons::raise(Cue::paid, bag);
    // Equality raises the cue as the fourth bag lands. The new bag must already be in the HUD's
    // list, so createGold adds it before calling this.
    if (GameHUD::instance->coinBags().size() == bagsThatFillTheCounter)
        lessons::raise(Cue::bagsPiledUp);
}

} // namespace

void GuestControl::describe(Schema& schema) {
    schema.field("skeletonAnimation", skeletonAnimation);
    schema.field("viewNeedFood", viewNeedFood);
    schema.option("needsList", needsList);
    schema.field("gold", gold);
    schema.field("sfx_happy", sfx_happy);
    schema.field("sfx_unhappy", sfx_unhappy);
    schema.field("sfx_angry", sfx_angry);
    schema.option("oneSecondMoveDistance", oneSecondMoveDistance);
    schema.option("waitTimeMax", waitTimeMax);
    schema.handler("enter", this, &GuestControl::enter);
    schema.handler("exit", this, &GuestControl::exit);
}

// Arriving.

void GuestControl::setData(int look, const GuestData::GuestWantFood& order, Object& goldPoint) {
    // Kept so that walkOut can give the look back to GuestManager.
    index = look;
    transformGoldPonit = goldPoint;
    // Entries are appended, so a second call would lengthen the first order.
    for (const FoodType food : order.type)
        order_.emplace_back().food = food;

    viewNeedFood->setRows(order_.size());
    // Seasoning runs parallel to type, and a row missing from it makes at throw.
    for (std::size_t row = 0; row < order_.size(); ++row)
        makeIcon(row, order.Seasoning.at(row));
    viewNeedFood->object().hide();
}

void GuestControl::makeIcon(std::size_t row, const std::vector<int>& steps) {
    Entry& entry = order_.at(row);
    // Templates are found by the food on their prototype, so needsList may be in any order.
    const auto item = std::ranges::find(needsList, entry.food, [](const Template& candidate) {
        return candidate.prototype().require<FoodPlateControl>().foodType;
    });
    // An entry left without an icon is passed over by entryFor, so it cannot be eaten and this
    // customer cannot be fully served.
    if (item == needsList.end()) {
        Log::error("{} orders food {}, for which it has no template", object().path(), static_cast<int>(entry.food));
        return;
    }
    entry.icon = item->create<FoodPlateControl>(viewNeedFood->point(row));
    entry.icon->setNeedFood(steps, true);
    // The icon is built from the same component as real food, so it must not catch the pointer
    // itself.
    entry.icon->object().setHitEnabled(false);
}

void GuestControl::setDirAndPoint(Heading heading, float exitX) {
    dir = heading;
    outPointX = exitX;
    Object& figure = skeletonAnimation->object();
    // Multiplying keeps the figure's own size and mirrors it when dir is -1.
    figure.setScale(figure.scale() * Vec2{static_cast<float>(dir), 1});
    // playWalk reads walkClip_, so it is set first.
    walkClip_ = clipsOf(Mood::happy).walk;
    playWalk();
    object().setHitEnabled(false);
    startRoutine(walkIn());
}

void GuestControl::start() {
    // The bonus lengthens the full patience before the bar is filled: 30 seconds with a share of
    // 0.2 become 36.
    waitTimeMax *= 1 + GameManager::instance->upperWaitTime;
    waitTime = waitTimeMax;
    lessons::setTarget(LessonTarget::orderBubble, viewNeedFood->object());
    GameHUD::puaseGame.add(this, &GuestControl::PuaseGame);
    GameHUD::resumeGame.add(this, &GuestControl::ResumeGame);
}

// Tweens are all that needs stopping here, as takeStep and update test the pause themselves.
void GuestControl::PuaseGame() {
    Tween::pauseAll(object());
}

void GuestControl::ResumeGame() {
    Tween::resumeAll(object());
}

void GuestControl::takeStep() {
    if (GameHUD::isPaused())
        return;
    // A dir of 1 walks towards smaller x and -1 towards larger. The whole distance is covered at
    // each call, which the walks make once a frame.
    object().setPosition({object().position().x - static_cast<float>(dir) * oneSecondMoveDistance, 0});
}

void GuestControl::setCovered(bool covered) {
    // Crowd calls this each frame, so the clip is chosen anew just when the value changes. The
    // exchange stores it first, because playWalk reads it, and a seated figure keeps its clip.
    if (std::exchange(isCovered_, covered) != covered && !isMoveDone)
        playWalk();
}

void GuestControl::playWalk() {
    // "walk_kaixin" becomes "walk_kaixin_behind"; a figure without that clip keeps the ordinary
    // walk.
    const std::string hushed = walkClip_ + std::string(hushedSuffix);
    skeletonAnimation->play(isCovered_ && skeletonAnimation->hasClip(hushed) ? hushed : walkClip_, true);
}

bool GuestControl::hasPassed(float worldX) const {
    // Walking with dir 1 towards 100, an x of 99 gives -1 and has passed, while exactly 100 gives
    // 0 and takes one more step.
    return (object().worldPosition().x - worldX) * static_cast<float>(dir) < 0;
}

Routine GuestControl::walkIn() {
    const float seatX = object().parent()->worldPosition().x;
    while (!hasPassed(seatX)) {
        co_await nextFrame();
        takeStep();
    }
    sitDown();
}

void GuestControl::sitDown() {
    // The seat is the parent, so zero takes back what the last step overshot.
    object().setPosition({});
    object().setHitEnabled(true);
    // Opens update and enter, which ignore a customer who is still walking.
    isMoveDone = true;
    startRoutine(watchMood());
    startRoutine(showBubble());
    skeletonAnimation->play(clipsOf(Mood::happy).stand, true);
    lessons::raise(Cue::seated, object());
}

Routine GuestControl::showBubble() {
    co_await seconds(bubbleDelay);
    viewNeedFood->object().show();
    if (PropManager::isChosen(Booster::patience))
        viewNeedFood->freeze();
}

// Waiting.

void GuestControl::update() {
    // With the patience booster chosen, this return also skips the test for lost patience, so
    // waiting does not drive the customer away.
    if (GameHUD::isPaused() || !isMoveDone || PropManager::isChosen(Booster::patience))
        return;
    // Whoever slips in at closing time must not spoil a result that is already fixed.
    if (!lessons::running() && !GameHUD::instance->isEnd)
        waitTime -= Time::delta();
    if (waitTime <= 0)
        goOut(Leaving::outOfPatience);
    else
        viewNeedFood->setPatience(waitTime / waitTimeMax);
}

Mood GuestControl::moodOfBar() const {
    // The bonus is added to the bar instead of being taken off each threshold: a bar at 0.7 with a
    // bonus of 0.1 counts as 0.8 and is still happy.
    const float share = viewNeedFood->patience() + GameManager::instance->upperPatience;
    if (share > step_1)
        return Mood::happy;
    return share > step_2 ? Mood::middling : Mood::angry;
}

bool GuestControl::followBar() {
    // moodOfBar reads the bar, not waitTime, so callers must update the bar first.
    const Mood before = std::exchange(state, moodOfBar());
    viewNeedFood->setMood(state);
    return state != before;
}

Routine GuestControl::watchMood() {
    while (true) {
        // followBar stands first because it refreshes the state tested after it. The loop has no
        // end of its own; goOut stops it.
        if (followBar() && state != Mood::happy) {
            const bool isAngry = state == Mood::angry;
            MusicControl::playSound(isAngry ? sfx_angry : sfx_unhappy);
            playThenLoop(*skeletonAnimation, isAngry ? protestClip : sighClip, clipsOf(state).stand);
        }
        co_await seconds(moodInterval);
    }
}

// Eating.

void GuestControl::enter() {
    if (!isMoveDone)
        return;
    GameManager& level = *GameManager::instance;
    level.tempGuest = this;
    if (level.tempDragFoodPlate && isMatch(*level.tempDragFoodPlate))
        viewNeedFood->setEager(true);
}

void GuestControl::exit() {
    // The pointer may have reached another customer before this exit arrives, and that one's entry
    // must stay. The level's manager may also be gone already.
    if (GameManager::instance && GameManager::instance->tempGuest == this)
        GameManager::instance->tempGuest = nullptr;
    viewNeedFood->setEager(false);
}

std::size_t GuestControl::entryFor(const FoodPlateControl& item) const {
    // Takes the first uneaten entry that matches, so two orders of the same food are served in
    // turn. With no match the result is order_.size(), which callers test for.
    const auto entry = std::ranges::find_if(order_, [&item](const Entry& wanted) {
        return !wanted.eaten && wanted.food == item.foodType && wanted.icon && wanted.icon->isMatch(item);
    });
    return static_cast<std::size_t>(entry - order_.begin());
}

bool GuestControl::isMatch(const FoodPlateControl& item) const {
    return entryFor(item) < order_.size();
}

bool GuestControl::isEat(const FoodPlateControl& item) {
    const std::size_t row = entryFor(item);
    // False tells the caller that the food was not taken, either because nothing matches or
    // because the customer is already leaving.
    if (isOut || row == order_.size())
        return false;

    Entry& entry = order_[row];
    entry.eaten = true;
    // The price comes from the icon of the order, not from the item served.
    entry.price = entry.icon->getPrice();
    MusicControl::playSound(SoundName::lev_sell);
    viewNeedFood->showEaten(row);
    viewNeedFood->setEager(false);
    setTaskBean(entry.food);

    // The entry was marked above, so the last food completes the order here.
    if (std::ranges::all_of(order_, &Entry::eaten)) {
        ++GameManager::guestCount;
        goOut(Leaving::served);
    } else {
        regainPatience();
    }
    return true;
}

void GuestControl::regainPatience() {
    // Of a full patience of 30 each food gives back 6, capped at the full amount: 20 becomes 26,
    // and 27 becomes 30.
    waitTime = std::min(waitTime + waitTimeMax * backTime, waitTimeMax);
    viewNeedFood->setPatience(waitTime / waitTimeMax);
    // followBar records the change here, so watchMood finds nothing new and does not sigh at a
    // mood that has just improved.
    if (followBar())
        skeletonAnimation->play(clipsOf(state).stand, true);
}

// Leaving.

void GuestControl::goOut(Leaving reason) {
    if (isOut)
        return;
    isOut = true;
    isMoveDone = false;
    // Pays for what was eaten, even if the order is unfinished.
    createGold();
    viewNeedFood->object().hide();
    object().setHitEnabled(false);
    // Ends the mood watch, a bubble still to be shown and a walk in that is still under way. It
    // has to come before the two routines started below, or it would stop them as well.
    stopRoutines();

    if (reason == Leaving::outOfPatience) {
        // Closing time neither sets this flag nor counts towards the task.
        GameHUD::instance->isLoseAGuest = true;
        TaskShop::updateAchievementTask(angryGuests);
    }
    showLeaving(reason);
    if (breaksChallenge(reason))
        GameHUD::instance->endActivity();
    // isDone_ is set after one second, independently of how long the walk out takes.
    startRoutine(finishSoon());
    startRoutine(walkOut());
}

void GuestControl::showLeaving(Leaving reason) {
    // A figure that is covered goes without its outburst, which the one in front would seem to have.
    const auto burstOut = [&](const char* outburst) {
        if (isCovered_)
            playWalk();
        else
            playThenLoop(*skeletonAnimation, outburst, walkClip_.c_str());
    };
    // Each case sets walkClip_ before playing anything, since playWalk and burstOut both read it.
    switch (reason) {
    case Leaving::served:
        walkClip_ = clipsOf(state).walk;
        playWalk();
        MusicControl::playSound(sfx_happy);
        break;
    case Leaving::outOfPatience:
        walkClip_ = stormOffClip;
        burstOut(rageClip);
        MusicControl::playSound(sfx_angry);
        break;
    case Leaving::closingTime:
        walkClip_ = clipsOf(Mood::angry).walk;
        burstOut(protestClip);
        MusicControl::playSound(sfx_unhappy);
        break;
    }
}

void GuestControl::createGold() {
    int prices = 0;
    for (const Entry& entry : order_)
        prices += entry.price;
    // Nothing eaten means no bag, no tip and no payment cue.
    if (prices == 0)
        return;

    // Read afresh from the bar, because state may lag behind it by up to the 0.2 seconds between
    // two looks of watchMood.
    const Mood mood = moodOfBar();
    const int tip = drawTip(mood);
    const auto eaten = static_cast<int>(std::ranges::count_if(order_, &Entry::eaten));
    auto& bag = gold.create<GoldControl>(*transformGoldPonit);
    // With a dataFoodExp of 2, three eaten foods are worth 6, whether or not the order was
    // completed.
    bag.setData(prices, tip, mood, GameManager::instance->dataFoodExp * eaten);
    bag.object().setScale(bagScale);
    GameHUD::instance->addCoinBag(bag);
    MusicControl::playSound(SoundName::lev_gold_down);

    // An angry customer's tip is 0 and is not counted.
    if (tip > 0)
        ++GameManager::guestTipCount;
    recordPayment(prices, tip);
    tellLessonsOfPayment(bag.object());
}

Routine GuestControl::finishSoon() {
    co_await seconds(doneDelay);
    isDone_ = true;
}

Routine GuestControl::walkOut() {
    while (!hasPassed(outPointX)) {
        co_await nextFrame();
        takeStep();
    }
    // The look stays taken until the figure has passed its exit, and is released before the object
    // goes.
    GuestManager::instance->releaseLook(index);
    object().destroy();
}

} // namespace game
