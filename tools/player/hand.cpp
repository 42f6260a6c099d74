#include "player/hand.h"

#include "engine/engine.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/startup/framework_init.h"
#include "game/level/customers/guest_control.h"
#include "game/level/screen/game_hud.h"

namespace player {
namespace {

using namespace engine;

// A tap takes 0.3 s and a drag 0.6 s.
constexpr float pressSeconds = 0.1F;
constexpr int slideFrames = 18;
constexpr float travelSeconds = 0.2F;
constexpr int longestHoldFrames = 10 * Time::framesPerSecond;

/// Only a lesson's mask, a pop-up or one of the level's panels may keep the pointer from something that the player
/// needs.
std::optional<Vec2> reach(const Object& object) {
    const auto point = Pointer::reach(object);
    if (point || game::lessons::running() || game::GameHUD::isPaused() || game::GameHUD::instance->isEnd)
        return point;
    const Object* cover = Pointer::hitAt(object.worldPosition());
    if (!cover || !cover->isWithin(game::FrameworkInit::instance->object()))
        Log::error("The test player cannot reach {}; it meets {}", object.path(), cover ? cover->path() : "nothing");
    return std::nullopt;
}

/// A customer may walk out while their dish is being picked up.
bool isGone(const Object* target) {
    const auto* guest = target ? target->get<game::GuestControl>() : nullptr;
    return !target || (guest && !guest->isSeated());
}

} // namespace

bool Hand::make(const Move& move) {
    const auto start = reach(*move.from);
    if (!start)
        return false;
    if (move.to)
        dragTo(*start, *move.to, move.holdUntil);
    else
        tap(*start);
    return true;
}

void Hand::tap(Vec2 point) {
    engine_.press(point);
    rest(pressSeconds);
    engine_.release();
    rest(travelSeconds);
}

void Hand::dragTo(Vec2 start, const Handle<Object>& target, const std::function<bool()>& holdUntil) {
    engine_.press(start);
    rest(pressSeconds);
    // Only now: picking something up may be what opens the way to its target.
    const Vec2 end = isGone(target) ? start : reach(*target).value_or(start);
    slideAndRelease(start, end, holdUntil);
}

void Hand::drag(Vec2 start, Vec2 end, const std::function<bool()>& holdUntil) {
    engine_.press(start);
    rest(pressSeconds);
    slideAndRelease(start, end, holdUntil);
}

void Hand::slideAndRelease(Vec2 start, Vec2 end, const std::function<bool()>& holdUntil) {
    for (int frame = 1; frame <= slideFrames; ++frame) {
        engine_.move(mix(start, end, static_cast<float>(frame) / slideFrames));
        step();
    }
    for (int frame = 0; holdUntil && !holdUntil() && frame < longestHoldFrames; ++frame)
        step();
    engine_.release();
    rest(travelSeconds);
}

void Hand::rest(float seconds) {
    for (long frame = std::lround(seconds * Time::framesPerSecond); frame > 0; --frame)
        step();
}

void Hand::step() {
    step_();
    ++frames_;
}

double Hand::secondsSpent() const {
    return static_cast<double>(frames_) / Time::framesPerSecond;
}

} // namespace player
