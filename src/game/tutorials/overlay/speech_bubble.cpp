#include "game/tutorials/overlay/speech_bubble.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

const Registered<SpeechBubble> registered{"SpeechBubble"};

constexpr float textMargin = 30;
constexpr float leastHeight = 120;
/// The air that is left around the bubble.
constexpr Vec2 gap{12, 12};
/// Places are tried this far apart, up to this many times to each side.
constexpr float searchStep = 20;
constexpr int searchReach = 50;

bool liesWithin(const Rect& inner, const Rect& outer) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

bool isFree(const Rect& part, const std::vector<Rect>& areas) {
    return liesWithin(part, canvasRect) &&
           std::ranges::all_of(areas, [&part](const Rect& area) { return part.intersection(area).empty(); });
}

} // namespace

void SpeechBubble::describe(Schema& schema) {
    schema.field("t_talk", t_talk);
    schema.field("i_pic", i_pic);
    schema.field("tail", tail);
    schema.field("arrow", arrow);
    schema.option("talkSpeed", talkSpeed);
}

void SpeechBubble::say(const std::string& text, bool withPellora, bool asksForTap) {
    typing_.stop();
    str_talk = decodeUtf8(text);
    asksForTap_ = asksForTap;
    fitText();
    object().show();
    arrow->hide();
    tail->setActive(withPellora);
    i_pic->object().setActive(withPellora);
    i_pic->play("talk");
    typing_ = startRoutine(talkStrAction());
}

void SpeechBubble::fitText() {
    Object& label = t_talk->object();
    t_talk->setText(encodeUtf8(str_talk));
    const float height = t_talk->measure(label.size().x).y + 1;
    label.setSize({label.size().x, height});
    object().setSize({object().size().x, std::max(height + 2 * textMargin, leastHeight)});
}

Routine SpeechBubble::talkStrAction() {
    t_talk->setText("");
    for (std::size_t strindex = 2; strindex <= str_talk.size(); ++strindex) {
        co_await seconds(talkSpeed);
        t_talk->setText(encodeUtf8(str_talk.substr(0, strindex)));
    }
    finishTyping();
}

void SpeechBubble::finishTyping() {
    typing_.stop();
    t_talk->setText(encodeUtf8(str_talk));
    arrow->setActive(asksForTap_);
    i_pic->play(asksForTap_ ? "wave" : "idle");
}

std::vector<Rect> SpeechBubble::parts() const {
    std::vector<Rect> parts{object().rect()};
    if (const Object& pellora = i_pic->object(); pellora.active())
        parts.push_back(Affine::of(pellora.localPosition(), 0, pellora.scale()).bounds(pellora.rect()));
    return parts;
}

void SpeechBubble::keepClearOf(const std::vector<Rect>& areas) {
    const std::vector<Rect> own = parts();
    const auto fitsAt = [&](Vec2 place) {
        return std::ranges::all_of(own, [&](const Rect& part) {
            return isFree({part.min + place - gap, part.max + place + gap}, areas);
        });
    };
    Vec2 best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int row = -searchReach; row <= searchReach; ++row) {
        for (int column = -searchReach; column <= searchReach; ++column) {
            const Vec2 shift = Vec2{static_cast<float>(column), static_cast<float>(row)} * searchStep;
            if (shift.length() < bestDistance && fitsAt(preferred_ + shift)) {
                best = shift;
                bestDistance = shift.length();
            }
        }
    }
    object().setPosition(preferred_ + best);
}

} // namespace game
