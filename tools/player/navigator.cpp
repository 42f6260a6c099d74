/*
 * Turns a wanted button into one gesture at a time. Lookups run through the drawing or touch order
 * from the top, so that of several matches the uppermost wins. headFor picks the first shown step
 * of a route, then scrolls to it, taps it or closes what covers it, and rests if none of these can
 * be done. Each call looks only at the present screen, so callers repeat it until they arrive.
 */
#include "player/navigator.h"

#include "engine/objects/placed.h"
#include "game/prelude.h"

#include <algorithm>
#include <ranges>

namespace player {
namespace {

using namespace engine;

/// Long enough for a window to open or close.
constexpr float settleSeconds = 0.4F;
/// From the market up.
constexpr int popUpLayer = 30;
/// A swipe starts in the middle of a list's window, and crosses at most this share of it.
constexpr float longestSwipe = 0.45F;
/// A finger that has rested for so many frames lets go of a list without flicking it.
constexpr int restingFrames = 20;

/// What to press on the pop-ups that are not simply closed.
constexpr std::array<std::string_view, 3> freeAnswers{"TipsManager.closeLevelUp", "SignInMananger.getRewards(false)",
                                                      "TipsManager.xiaci5Pingjia"};

bool isBound(const Object& object, std::string_view binding) {
    return std::ranges::count(object.bindings(), binding) > 0;
}

Object* topmost(const std::vector<Placed>& order, const std::function<bool(const Placed&)>& fits) {
    const auto fromTheTop = std::views::reverse(order);
    const auto found = std::ranges::find_if(fromTheTop, fits);
    return found == fromTheTop.end() ? nullptr : found->object;
}

bool isFreeAnswer(const Object& object) {
    return object.name() == "close" ||
           std::ranges::any_of(freeAnswers, [&](std::string_view answer) { return isBound(object, answer); });
}

Rect worldRect(const Object& object) {
    return object.worldTransform().bounds(object.rect());
}

} // namespace

Object* button(std::string_view binding, const Object* within) {
    return topmost(touchableOrder(), [&](const Placed& placed) {
        return (!within || placed.object->isWithin(*within)) && isBound(*placed.object, binding);
    });
}

Object* shownObject(std::string_view name) {
    return topmost(drawingOrder(), [&](const Placed& placed) { return placed.object->name() == name; });
}

bool Navigator::answerPopUp() {
    // Reach is tested inside the search, so a covered answer is passed over in favour of a lower
    // one that can be pressed.
    return tapIfInReach(topmost(touchableOrder(), [](const Placed& placed) {
        return placed.layer >= popUpLayer && isFreeAnswer(*placed.object) && Pointer::reach(*placed.object);
    }));
}

void Navigator::headFor(std::initializer_list<Object*> route) {
    const auto next = std::ranges::find_if(route, std::identity{});
    // Each attempt acts only if the one before did nothing. The final wait makes game time pass,
    // without which a caller's time limit would never run out.
    if (next == route.end() || !(scrollTowards(**next) || tapIfInReach(*next) || closePanel()))
        wait();
}

void Navigator::wait() {
    hand_.rest(settleSeconds);
}

bool Navigator::tapIfInReach(const Object* object) {
    const std::optional<Vec2> point = object ? Pointer::reach(*object) : std::nullopt;
    if (point) {
        hand_.tap(*point);
        // Lets a window that the tap opens or closes settle before the next look at the screen.
        wait();
    }
    return point.has_value();
}

bool Navigator::scrollTowards(const Object& target) {
    const auto* list = target.getAbove<ScrollView>();
    if (!list)
        return false;
    // A list may reach beyond the canvas, where nothing can be pressed, so only the visible part
    // counts.
    const Rect window = worldRect(list->object()).intersection(canvasRect);
    const Vec2 middle = worldRect(target).centre();
    if (window.contains(middle) && Pointer::reach(target))
        return false;
    // If something else lies over the list's centre, a swipe would land on that. Answering false
    // lets headFor go on to closePanel.
    const Object* hit = Pointer::hitAt(window.centre());
    if (!hit || !hit->isWithin(list->object()))
        return false;

    // With a window 1000 high the limit is 450: a target 600 from the centre gets a swipe of 450,
    // and later calls do the rest.
    const Vec2 limit = window.size() * longestSwipe;
    const Vec2 wanted = window.centre() - middle;
    const Vec2 swipe{std::clamp(wanted.x, -limit.x, limit.x), std::clamp(wanted.y, -limit.y, limit.y)};
    int frames = 0;
    // Called once a frame, this first holds on its 21st call, after 20 frames of rest.
    hand_.drag(window.centre(), window.centre() + swipe, [&frames] { return ++frames > restingFrames; });
    return true;
}

bool Navigator::closePanel() {
    return tapIfInReach(topmost(touchableOrder(), [](const Placed& placed) {
        const Object& object = *placed.object;
        // The restaurant's own close button is left out, as pressing it would leave the restaurant
        // rather than uncover the target.
        return object.name() == "close" && !isBound(object, "ShopInforControl.close") && Pointer::reach(object);
    }));
}

} // namespace player
