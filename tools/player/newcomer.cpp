#include "player/newcomer.h"

#include "engine/objects/placed.h"
#include "game/prelude.h"

#include <ranges>

namespace player {
namespace {

using namespace engine;
using enum Cue::Kind;

constexpr int lessonLayer = 20;
/// From the market up, everything is drawn above a lesson.
constexpr int popUpLayer = 30;
constexpr float glanceSeconds = 0.2F;
/// A finger that gets this far in one frame has jumped back to the start of its hint.
constexpr float jumpDistance = 30;

/// The part of a lesson's overlay with this name, if it is on the screen.
const Object* shownPart(std::string_view name) {
    for (const Placed& placed : drawingOrder())
        if (placed.layer >= lessonLayer && placed.layer < popUpLayer && placed.object->name() == name)
            return placed.object;
    return nullptr;
}

bool fingerShows(std::string_view motion) {
    const Object* finger = shownPart("finger");
    return finger != nullptr && finger->require<Animator>().clip() == motion;
}

/// Where to press the topmost thing that answers a press in these layers; a close button comes first.
std::optional<Vec2> pressableIn(int lowestLayer, int highestLayer) {
    std::optional<Vec2> topmost;
    const std::vector<Placed> touchable = touchableOrder();
    for (const Placed& placed : std::views::reverse(touchable)) {
        const Object& object = *placed.object;
        if (placed.layer < lowestLayer || placed.layer > highestLayer ||
            !(object.handles(Gesture::click) || object.handles(Gesture::down)))
            continue;
        const std::optional<Vec2> point = Pointer::reach(object);
        if (point && object.name() == "close")
            return point;
        topmost = topmost ? topmost : point;
    }
    return topmost;
}

bool isUnderPopUp(Vec2 point) {
    const Object* hit = Pointer::hitAt(point);
    return std::ranges::any_of(
        touchableOrder(), [hit](const Placed& placed) { return placed.object == hit && placed.layer >= popUpLayer; });
}

} // namespace

Cue Newcomer::look() {
    const Cue cue = readLesson();
    if (cue.kind == none || cue.kind == wait || !isUnderPopUp(cue.from))
        return cue;
    const std::optional<Vec2> wayOut = pressableIn(popUpLayer, std::numeric_limits<int>::max());
    return wayOut ? Cue{dismiss, *wayOut} : Cue{wait};
}

Cue Newcomer::readLesson() {
    const Object* mask = shownPart("lesson");
    if (mask == nullptr)
        return {none};
    if (fingerShows("tap"))
        return {Cue::Kind::tap, shownPart("finger")->worldPosition()};
    if (fingerShows("drag"))
        return watchHint();
    if (const Object* words = shownPart("words"))
        return readText(*words);
    return {mask->hitEnabled() ? wait : none};
}

Cue Newcomer::readText(const Object& words) {
    // A text that stays as it is after a tap, with no finger, is about whatever is lit.
    const std::string& text = words.require<Label>().text();
    if (std::exchange(lastText_, text) == text && !text.empty())
        if (const std::optional<Vec2> lit = pressableIn(lessonLayer + 1, popUpLayer - 1))
            return {Cue::Kind::tap, *lit};
    return {dismiss, words.worldPosition()};
}

Cue Newcomer::watchHint() {
    const Handle<const Object> finger = shownPart("finger");
    while (finger && finger->shown()) {
        const Vec2 before = finger->worldPosition();
        hand_.rest(Time::frameSeconds);
        if (finger && (finger->worldPosition() - before).length() > jumpDistance)
            return {Cue::Kind::drag, finger->worldPosition(), before};
    }
    return {wait};
}

void Newcomer::follow(const Cue& cue) {
    if (cue.kind != dismiss)
        lastText_.clear();
    if (cue.kind == Cue::Kind::drag)
        hand_.drag(cue.from, cue.to, [] { return !fingerShows("hold"); });
    else if (cue.kind == Cue::Kind::tap || cue.kind == dismiss)
        hand_.tap(cue.from);
    else
        hand_.rest(glanceSeconds);
}

bool Newcomer::takeTurn() {
    const Cue cue = look();
    if (cue.kind != none)
        follow(cue);
    return cue.kind != none;
}

} // namespace player
