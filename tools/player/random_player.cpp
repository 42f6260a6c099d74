/*
 * Presses, drags and interrupts the game at random, with a seed for its choices. play draws one
 * habit after another until its frames are used up, and some turns go to Newcomer or TestPlayer so
 * that lessons and dishes get finished. goHome instead works its way back to a lobby where a
 * restaurant can be opened. Frames are run through step_, directly or by way of the helpers that
 * are given it, and a habit may leave the finger down for the next one.
 */
#include "player/random_player.h"

#include "engine/engine.h"
#include "engine/objects/placed.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/screen/game_hud.h"
#include "player/newcomer.h"
#include "player/test_player.h"

namespace player {
namespace {

using namespace game;

// Matches parts of a handler's name, so a word also fits handlers that carry an argument, such as
// onClick_ShowShopInfor(2).
bool isBoundTo(const Object& object, std::initializer_list<std::string_view> words) {
    for (const std::string& binding : object.bindings())
        for (const std::string_view word : words)
            if (binding.find(word) != std::string::npos)
                return true;
    return false;
}

bool isAnything(const Object& /*object*/) {
    return true;
}

bool isWayOut(const Object& object) {
    return isBoundTo(object, {"backToLobby", "contineGame", "quitActivity", "noLookVideo"});
}

bool isWayBack(const Object& object) {
    return isBoundTo(object, {".close", "_Close", "showPause"});
}

bool isHome() {
    if (lessons::running() || Scenes::names() != std::vector<std::string>{"Lobby"})
        return false;
    // A restaurant's button must also be within reach: a lobby covered by a panel is not home yet.
    return std::ranges::any_of(touchableOrder(), [](const Placed& placed) {
        return isBoundTo(*placed.object, {"onClick_ShowShopInfor"}) && Pointer::reach(*placed.object);
    });
}

} // namespace

RandomPlayer::RandomPlayer(Engine& engine, std::function<void()> step, std::uint64_t seed)
    : engine_(engine), step_(std::move(step)), chance_(seed) {}

void RandomPlayer::play(double seconds) {
    // Checked between habits only, so the last one may run past the end.
    const auto end = Time::frame() + static_cast<std::int64_t>(seconds * Time::framesPerSecond);
    while (Time::frame() < end)
        doAnything();
    // The last habit may have been keepFingerDown, which does not let go.
    engine_.release();
}

void RandomPlayer::doAnything() {
    struct Habit {
        int percent;
        void (RandomPlayer::*act)();
    };
    // The percentages must add up to 100, or a high roll would find no habit and the call below
    // would go through the end of the array.
    static constexpr Habit habits[] = {
        {46, &RandomPlayer::tapSomething}, {20, &RandomPlayer::dragSomething}, {5, &RandomPlayer::keepFingerDown},
        {4, &RandomPlayer::pressBack},     {2, &RandomPlayer::changeFocus},    {3, &RandomPlayer::callFromHost},
        {8, &RandomPlayer::pause},         {12, &RandomPlayer::playProperly},
    };
    // The roll is from 0 to 99. A 50 becomes 4 after the first habit and -16 after the second,
    // which picks dragSomething.
    int roll = chance_.range(0, 100);
    const Habit* habit =
        std::ranges::find_if(habits, [&roll](const Habit& each) { return (roll -= each.percent) < 0; });
    (this->*habit->act)();
    frames(oneIn(4) ? 1 : 20);
}

void RandomPlayer::tapSomething() {
    const Vec2 point = somePoint();
    do
        tap(point);
    while (oneIn(6));
}

void RandomPlayer::dragSomething() {
    keepFingerDown();
    engine_.release();
}

void RandomPlayer::keepFingerDown() {
    engine_.press(somePoint());
    frames(5);
    do {
        engine_.move(somePoint());
        frames(8);
    } while (oneIn(3));
}

void RandomPlayer::pressBack() {
    engine_.pressBack();
}

void RandomPlayer::changeFocus() {
    engine_.setFocus(false);
    frames(30);
    engine_.setFocus(true);
}

void RandomPlayer::callFromHost() {
    static constexpr std::pair<const char*, const char*> callbacks[] = {
        {"onFinishWatchVideo", ""}, {"onFinishWatchGift", ""},       {"onFinishOffer", "5000"},
        {"onFinishOffer", "-9999"}, {"onFinishOffer", "none"},       {"onAdMod", "1"},
        {"onAdMod", "0"},           {"onOpenLevel", "out_of_shape"}, {"onSave", ""},
    };
    // The upper bound is exclusive, so the size itself is never drawn as an index.
    const auto& [name, text] = callbacks[chance_.range(0, std::ssize(callbacks))];
    Host::post(name, text);
}

void RandomPlayer::pause() {
    frames((oneIn(8) ? 20 : 2) * Time::framesPerSecond);
}

/// Chance alone would never finish a dish or a lesson, and so never see what lies behind them.
void RandomPlayer::playProperly() {
    // An earlier habit may still hold the finger down. The release gets a frame of its own before
    // a new hand presses.
    engine_.release();
    step_();
    Hand hand(engine_, step_);
    if (lessons::running() && Newcomer(hand).takeTurn())
        return;
    if (GameHUD::instance && !GameHUD::isPaused())
        TestPlayer(engine_, step_).play(chance_.range(0.5F, 6.0F));
}

bool RandomPlayer::goHome() {
    constexpr int mostTurns = 600;
    // Limited, since chance may fail to find the way; the answer then comes from a last look at
    // the screen.
    for (int turn = 0; turn < mostTurns && !isHome(); ++turn) {
        stepTowardsHome();
        frames(30);
    }
    return isHome();
}

void RandomPlayer::stepTowardsHome() {
    if (lessons::running()) {
        playProperly();
        return;
    }
    // Some panels have no way out but their one button.
    for (const Filter wanted : {isWayOut, isWayBack, isAnything}) {
        if (const auto point = pointOnSome(wanted)) {
            tap(*point);
            return;
        }
    }
}

std::optional<Vec2> RandomPlayer::pointOnSome(Filter wanted) {
    std::vector<Placed> candidates = touchableOrder();
    std::erase_if(candidates, [wanted](const Placed& placed) { return !wanted(*placed.object); });
    while (!candidates.empty()) {
        const auto pick = candidates.begin() + chance_.range(0, static_cast<int>(candidates.size()));
        if (const auto point = Pointer::reach(*pick->object))
            return point;
        // Dropping what cannot be reached makes the loop end, and gives nothing only when no
        // candidate is left.
        candidates.erase(pick);
    }
    return std::nullopt;
}

Vec2 RandomPlayer::somePoint() {
    // Runs slightly past 0 and 1, so that some presses fall just outside the canvas.
    const Vec2 anywhere = canvasRect.at({chance_.range(-0.05F, 1.05F), chance_.range(-0.05F, 1.05F)});
    return oneIn(8) ? anywhere : pointOnSome(isAnything).value_or(anywhere);
}

void RandomPlayer::tap(Vec2 point) {
    engine_.press(point);
    frames(4);
    engine_.release();
    // Gives the game a frame with the finger up, so that repeated taps do not merge into one
    // press.
    step_();
}

void RandomPlayer::frames(int most) {
    // The bound is exclusive, hence the added one: a most of 20 gives 1 to 20 frames, and a most
    // of 1 exactly one.
    for (int left = chance_.range(1, most + 1); left > 0; --left)
        step_();
}

} // namespace player
