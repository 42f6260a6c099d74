/*
 * Builds the tweens for numbers that run on a label, and scrolls a list to an item. The gliding
 * functions all end in `countBetween`, which joins prefix, number and suffix at each step; the
 * variants differ in which side gets `str` and whether a delay is added.
 */
#include "game/foundation/ui/my_tools.h"

#include <utility>

namespace game {
namespace {

constexpr float centringSeconds = 5;

Tween countBetween(Label& text, int from, int to, float time, std::string before, std::string after) {
    // The closure runs after this function has returned, so it owns both strings. The label is
    // held by reference and must outlive the counting.
    return Tween::count(text, from, to, time, [&text, before = std::move(before), after = std::move(after)](int value) {
        text.setText(before + std::to_string(value) + after);
    });
}

} // namespace

Tween MyTools::GlideTextNumber(Label& text, int startValue, int endValue, float time, std::string str, Ease ease) {
    return countBetween(text, startValue, endValue, time, {}, std::move(str)).ease(ease);
}

Tween MyTools::GlideTextNumber_StrLeft(Label& text, int startValue, int endValue, float time, std::string str,
                                       Ease ease) {
    return countBetween(text, startValue, endValue, time, std::move(str), {}).ease(ease);
}

Tween MyTools::GlideTextNumberDelay(Label& text, int startValue, int endValue, float time, float deleyTime, Ease ease) {
    return GlideTextNumberDelay_StrRight(text, startValue, endValue, time, deleyTime, {}, ease);
}

Tween MyTools::GlideTextNumberDelay_StrRight(Label& text, int startValue, int endValue, float time, float deleyTime,
                                             std::string str, Ease ease) {
    return GlideTextNumber(text, startValue, endValue, time, std::move(str), ease).delay(deleyTime);
}

void MyTools::CenterToSelected(const Object& selected, const ScrollView& scrollRect) {
    const Object& viewport = scrollRect.object();
    const Vec2 centre = viewport.worldTransform()(viewport.rect().centre());
    Object& content = scrollRect.content();
    // The content moves by the distance from the item to the centre, and the item moves with it.
    // With the content at x 100, the item at 300 and the centre at 200, the content goes to 0 and
    // the item lands on 200.
    Tween::moveWorld(content, content.worldPosition() + centre - selected.worldPosition(), centringSeconds);
}

} // namespace game
