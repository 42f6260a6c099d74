/*
 * Plays the game's lessons with a simulated newcomer and checks the overlay at each step on the
 * way. The save is prepared before booting; then follow() asks the newcomer for the next cue and
 * carries it out with a hand, whose frames all run through watchFrame(). That method notes each
 * new step in `seen_` and, once the step's text has settled, calls inspect() and photograph().
 * `lesson_`, `framesOnShow_` and `inspected_` describe the step on show and are shared by these
 * methods, so follow() resets them before its first frame.
 */
#include "support/lesson_test.h"

#include "engine/objects/placed.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/tutorials/lesson_component.h"
#include "game/tutorials/overlay/kept_in_view.h"
#include "game/tutorials/overlay/lesson_overlay.h"
#include "player/newcomer.h"
#include "support/seen_objects.h"

#include <cstdlib>
#include <set>

namespace test {
namespace {

using namespace game;
using player::Cue;

// The two layers are bounds that do not themselves count: litObjects() takes what lies between
// them, on layers 21 and 22.
constexpr int maskLayer = 20;
constexpr int shieldLayer = 23;
constexpr double longestSection = 180;
/// Frames for the bubble to pop in, and still short of the end of a drag.
constexpr int settleFrames = 16;
constexpr Vec2 nowhere{-640, 120};
constexpr Vec2 overBin{590, -305};

/// Where Pellora stands beside her bubble in the restaurants' lessons: from the first step of each section until the
/// step that sends her away. The lobby's lesson keeps her but where the tasks fill the screen, the food truck's and its
/// money tip keep her throughout; she leaves the burnt-food tip to its words, for which alone there is room.
const std::map<Lesson, std::vector<std::pair<int, int>>> pelloraSpans{
    {Lesson::lobby, {{0, 25}, {27, 46}}},         {Lesson::burntTip, {}},
    {Lesson::barbecue, {{0, 0}, {5, 5}}},         {Lesson::iceCream, {{0, 0}, {10, 23}}},
    {Lesson::duck, {{0, 0}, {10, 10}, {18, 20}}}, {Lesson::japanese, {{0, 0}, {13, 13}, {16, 35}}},
    {Lesson::thai, {{0, 0}, {2, 2}, {10, 19}}},
};

// A lesson without an entry has her beside the bubble at every step, while an entry with no spans
// means never. Both ends of a span count: in the lobby she is due at steps 25 and 27 but not at
// 26.
bool isPelloraDue(Lesson lesson, int step) {
    const auto spans = pelloraSpans.find(lesson);
    return spans == pelloraSpans.end() || std::ranges::any_of(spans->second, [step](const auto& span) {
               return span.first <= step && step <= span.second;
           });
}

/// Touches what the step does not ask for: the pause button, and the bin at the end of a drag from nowhere.
void fumble(player::Hand& hand) {
    constexpr Vec2 pauseButton{625, 335};
    hand.tap(pauseButton);
    hand.drag(nowhere, overBin);
}

} // namespace

LessonOverlay& LessonTest::overlayOf(Lesson lesson) {
    return LessonComponent::of(lesson)->object().require<LessonOverlay>();
}

std::vector<engine::Object*> LessonTest::litObjects() {
    std::vector<Object*> lit;
    // An object without a layer of its own counts as layer 0 and so is not lit.
    for (const Placed& placed : drawingOrder())
        if (const int layer = placed.object->layer().value_or(0); layer > maskLayer && layer < shieldLayer)
            lit.push_back(placed.object);
    return lit;
}

void LessonTest::waitForNewText(Lesson lesson) {
    waitUntil([lesson] { return overlayOf(lesson).bubble().isTyping(); });
}

LessonTest::LessonTest() {
    // Listens from construction on, before any boot. The flag is read when a message arrives, so a
    // test may still change it while the game runs.
    Log::message().add(this, [this](engine::LogKind /*kind*/, const std::string& text) {
        if (!mayBeCutShort_ && text.starts_with("A lesson was cut short"))
            ADD_FAILURE() << text;
    });
}

void LessonTest::boot() {
    GameTest::boot();
    if (english_) {
        GameBean::gameLanguage = Language::english;
        // The lobby is already up when the language changes, so it is loaded anew to be built in
        // English.
        LoadLevel::loadNewScene("Lobby");
        step(3);
    }
}

void LessonTest::skipSignIn() {
    constexpr std::string_view monday = "2026-12-28T12:00:00";
    // The device time and the saved sign-in time are the same moment, so the sign-in counts as
    // done whatever day the test runs. Both must be in place before the game boots.
    setDeviceTime(monday);
    preset("isSignToDay", 1);
    preset("signTime", ticksAt(monday));
}

void LessonTest::openLevel(int restaurant, int level) {
    skipSignIn();
    boot();
    // Level 3 marks entries 0 and 1 as won, and level 1 marks none. This changes the loaded data,
    // so it has to come after boot().
    std::fill_n(GameBean::getShopBean(restaurant - 1).level_stars.begin(), level - 1, 1);
    if (upgraded_)
        for (const ShopUpgradeData& item : GameData::itemsOf(restaurant - 1))
            GameBean::getShopBean(restaurant - 1).shopUpgradeList_lv.at(item.key) = item.maxLevel;
    game().startLevel(restaurant - 1, level - 1);
}

// Returns the steps in the order in which they were shown, starting with the one that was up when
// the lesson was first found running. It ends when the lesson does or when it reaches `stopAt`,
// and throws if the hand has spent too long on the section.
std::vector<int> LessonTest::follow(Lesson lesson, Manner manner, int stopAt) {
    waitUntil(lessons::running);
    lesson_ = lesson;
    seen_ = {lessons::step(lesson)};
    framesOnShow_ = 0;
    inspected_ = false;

    player::Hand hand{game().engine(), [this] { watchFrame(); }};
    player::Newcomer newcomer{hand};
    std::set<int> missed;
    std::set<int> fumbled;
    std::set<int> fidgeted;
    while (lessons::running() && lessons::step(lesson) != stopAt) {
        if (hand.secondsSpent() > longestSection)
            throw std::runtime_error(fmt::format("the newcomer is stuck at step {}", lessons::step(lesson)));
        // Each step is fumbled once. Frames pass meanwhile and the step may have changed, so the
        // loop starts over instead of acting on an old cue.
        if (manner == Manner::clumsy && fumbled.insert(lessons::step(lesson)).second) {
            fumble(hand);
            continue;
        }
        // A patient newcomer gets an empty cue until watchFrame() has inspected the step, so that
        // no step is left before its text has been read and checked.
        const bool isReading = manner == Manner::patient && !inspected_;
        Cue cue = isReading ? Cue{} : newcomer.look();
        const bool asksForHand = cue.kind == Cue::Kind::tap || cue.kind == Cue::Kind::drag;
        if (manner == Manner::fidgety && asksForHand && fidgeted.insert(lessons::step(lesson)).second) {
            fidget();
            continue;
        }
        // Only the first drag of a step goes astray. The next round looks again and drags to the
        // right place, which shows that the lesson survives a miss.
        if (manner == Manner::clumsy && cue.kind == Cue::Kind::drag && missed.insert(lessons::step(lesson)).second)
            cue.to = nowhere;
        if (manner == Manner::patient && cue.kind == Cue::Kind::tap)
            photograph(); // again, in case a pop-up was in the way
        newcomer.follow(cue);
    }
    return seen_;
}

void LessonTest::fidget() {
    // Points are gathered first, because the lit objects may change or vanish during the presses
    // that follow.
    std::vector<Vec2> spots;
    for (const Object* lit : litObjects())
        spots.push_back(boundsOf(*lit).centre());
    // With no pause at all, so that presses also fall between two steps.
    for (const Vec2 from : spots) {
        // Six presses for each spot: taps in place, mixed with one drag to the bin and one to
        // nowhere.
        for (const Vec2 to : {from, from, overBin, from, nowhere, from}) {
            // Goes straight to the engine, since the press() of the test would run a frame that
            // watchFrame() does not see.
            game().engine().press(from);
            watchFrame();
            game().engine().move(to);
            watchFrame();
            game().engine().release();
            watchFrame();
        }
    }
}

// Runs one frame and then looks at the result. `framesOnShow_` first counts up to the inspection
// of a step and afterwards times the repeated checks; a frame adds to it at most once, as the
// second count is reached only while the step is not inspected.
void LessonTest::watchFrame() {
    step();
    if (!lessons::running())
        return;
    if (lessons::step(lesson_) != seen_.back()) {
        seen_.push_back(lessons::step(lesson_));
        framesOnShow_ = 0;
        inspected_ = false;
    }
    const LessonOverlay& overlay = overlayOf(lesson_);
    // Customers come and sit while she talks.
    if (inspected_ && overlay.bubble().object().shown() && ++framesOnShow_ % 10 == 0 && !Pointer::isDown())
        expectNothingBehindPellora();
    // A step that shows neither bubble, finger nor lit object is not counted, so its settling time
    // starts when something appears.
    if (inspected_ ||
        !(overlay.bubble().object().shown() || overlay.finger().object().shown() || !litObjects().empty()))
        return;
    const bool isTyping = overlay.bubble().isTyping();
    if (++framesOnShow_ == settleFrames && isTyping)
        photograph(); // in case the step ends before its text does
    // If the text is still typing at frame 16 and ends at frame 40, pictures are taken at both;
    // they have the same name, so the later one replaces the first.
    if (framesOnShow_ >= settleFrames && !isTyping) {
        step();
        inspect();
        photograph();
    }
}

void LessonTest::inspect() {
    // Set before the early return below, as a patient newcomer would otherwise wait for good at a
    // step without a bubble.
    inspected_ = true;
    const LessonOverlay& overlay = overlayOf(lesson_);
    if (!overlay.bubble().object().shown() || Pointer::isDown())
        return;
    SCOPED_TRACE(fmt::format("step {}", seen_.back()));
    // The bubble alone is one area; any more mean that her portrait is there.
    EXPECT_EQ(overlay.bubble().areas().size() > 1, isPelloraDue(lesson_, seen_.back())) << "Pellora beside the bubble";
    // Pellora's portrait counts as part of the bubble.
    for (const Rect& bubble : overlay.bubble().areas()) {
        // The intersection equals the bubble only if the bubble lies wholly within the canvas.
        EXPECT_EQ(bubble.intersection(canvasRect), bubble);
        for (const Object* lit : litObjects())
            EXPECT_TRUE(bubble.intersection(boundsOf(*lit)).empty()) << "the bubble covers " << lit->path();
        for (const Rect& area : overlay.finger().areas())
            EXPECT_TRUE(bubble.intersection(area).empty()) << "the bubble covers the finger";
        for (const Rect& area : KeptInView::areas())
            EXPECT_TRUE(bubble.intersection(area).empty()) << "the bubble covers the top bar, an order or a name";
    }
    expectNothingBehindPellora();
    const Label& words = *overlay.bubble().object().getAll<Label>().at(0);
    // The sizes differ if the text had to shrink to fit its box.
    EXPECT_EQ(words.fittedFontSize(), words.fontSize());
    const Rect bubble = boundsOf(overlay.bubble().object());
    const Rect wordsArea = boundsOf(words.object());
    EXPECT_GT(wordsArea.size().x, 0);
    EXPECT_EQ(wordsArea.intersection(bubble), wordsArea) << "the words stick out of the bubble";
}

namespace {

/// Something that Pellora and her bubble must leave in sight, and what it is to the player.
struct KeptClear {
    // Points into the list made by seenObjects(), which must outlive this and stay unchanged.
    // `box` may be smaller than the box of the object itself.
    const Seen* seen;
    Rect box;
    std::string_view what;
};

std::vector<Seen>::const_iterator endingIn(const std::vector<Seen>& all, std::string_view ending) {
    return std::ranges::find_if(all, [ending](const Seen& seen) { return seen.path.ends_with(ending); });
}

/// Her bubble and what is drawn of her, who shows only within the opening of her card.
std::vector<Seen> pelloraIn(const std::vector<Seen>& all) {
    const auto opening = endingIn(all, "talk/portrait/opening");
    std::vector<Seen> pellora = drawnUnder(all, "lesson/talk");
    for (Seen& part : pellora)
        if (opening != all.end() && part.isUnder("portrait/opening"))
            part.box = part.box.intersection(opening->box);
    return pellora;
}

void addPressables(const std::vector<Seen>& all, std::vector<KeptClear>& kept) {
    const Rect window{{0, 0}, {1334, 750}};
    // Joining a box with the window leaves it unchanged only if it already covers the window, and
    // such a sheet is skipped. The lesson's own objects are left out too.
    for (const Seen& seen : all)
        // A sheet over the whole window, such as the clouds between two screens, is no button.
        if (seen.pressable && seen.point && !seen.isUnder("lesson") && seen.box.joined(window) != seen.box)
            kept.push_back({&seen, seen.box, "what can be pressed"});
}

void addNameBoards(const std::vector<Seen>& all, std::vector<KeptClear>& kept) {
    // The restaurant screen's windows hide its name.
    const bool isWindowOpen =
        std::ranges::any_of(all, [](const Seen& seen) { return seen.isUnder("restaurant/panels"); });
    for (const std::string_view board : {"trimmings/board", "nameRibbon"})
        for (const Seen& seen : all)
            if (seen.draws && seen.isUnder(board) && !(isWindowOpen && board == "nameRibbon"))
                kept.push_back({&seen, seen.box, "the name board"});
}

void addCustomers(const std::vector<Seen>& all, std::vector<KeptClear>& kept) {
    for (const Seen& seen : all) {
        const std::size_t seat = seen.path.find("/seats/seat");
        if (!seen.draws || seat == std::string::npos)
            continue;
        // Below the counter's edge, where the customer stands, the counter hides it.
        const std::size_t customerEnd = seen.path.find('/', seen.path.find('/', seat + 7) + 1);
        Rect box = seen.box;
        // With a customer whose box ends at 500, a part from 450 to 520 is cut to 450 to 500, and
        // one from 510 to 560 becomes empty and is dropped.
        box.max.y = std::min(box.max.y, endingIn(all, seen.path.substr(0, customerEnd))->box.max.y);
        if (!box.empty())
            kept.push_back({&seen, box, "the customer or its order"});
    }
}

} // namespace

void LessonTest::expectNothingBehindPellora() {
    const std::vector<Seen> all = seenObjects();
    const auto talk = endingIn(all, "lesson/talk");
    if (talk == all.end())
        return;
    const std::vector<Seen> pellora = pelloraIn(all);
    std::vector<KeptClear> kept;
    addPressables(all, kept);
    addNameBoards(all, kept);
    addCustomers(all, kept);
    for (const auto& [seen, box, what] : kept) {
        // The list is in drawing order, so a higher address in it means drawn later.
        if (seen > &*talk) // drawn above her
            continue;
        // `covered_` holds step and path together, so an object that stays covered is reported
        // once for that step, although the check is repeated every ten frames.
        for (const Seen& part : pellora)
            if (overlap(part.box, box) && covered_.insert(fmt::format("{} {}", seen_.back(), seen->path)).second)
                ADD_FAILURE() << "step " << seen_.back() << ": " << part.path << " covers " << what << " "
                              << seen->path;
    }
}

void LessonTest::finishTheLobbyAndTheTips() {
    for (const Lesson other : {Lesson::lobby, Lesson::burntTip, Lesson::goldTip})
        preset(keyOf(other), GuideManange::finished);
}

// Must be called before booting, as both parts write to the save file. `counter` is the step that
// the save holds for this lesson.
void LessonTest::playOnlyFrom(Lesson lesson, int counter) {
    finishTheLobbyAndTheTips();
    preset(keyOf(lesson), counter);
}

void LessonTest::photograph() {
    // Any value of the variable will do, as only its presence is tested. A name comes out like
    // "lesson-zh-guide2Index-07".
    if (std::getenv("MARMALOO_LESSON_SHOTS") != nullptr)
        shot(fmt::format("lesson-{}-{}-{:02}", GameBean::isEnglish() ? "en" : "zh", keyOf(lesson_), seen_.back()));
}

void LessonTest::expectEverythingBack() {
    EXPECT_FALSE(lessons::running());
    EXPECT_FALSE(isShown("lesson"));
    EXPECT_THAT(litObjects(), testing::IsEmpty());
}

const char* LessonTest::keyOf(Lesson lesson) {
    // The order must match the values of Lesson, which serve as the index. "guideIndex" stands
    // here twice, so those two lessons share one saved counter.
    constexpr std::array keys{"guideIndex",  "guide2Index", "guide3Index",     "guide4Index",   "guide5Index",
                              "guide6Index", "guideIndex",  "guideBurntIndex", "guideGoldIndex"};
    return keys.at(static_cast<std::size_t>(lesson));
}

int LessonTest::savedStep(Lesson lesson) {
    return Prefs::getInt(keyOf(lesson));
}

} // namespace test
