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
/// Little enough that the bubble does not cross the screen for a corner of a lesser area.
constexpr float lesserWeight = 0.03F;

/// How much of the areas the part hides; without end if it is not wholly on the screen.
float coveredBy(const Rect& part, const std::vector<Rect>& areas) {
    if (part.intersection(canvasRect) != part)
        return std::numeric_limits<float>::infinity();
    float covered = 0;
    for (const Rect& area : areas)
        if (const Rect common = part.intersection(area); !common.empty())
            covered += common.size().x * common.size().y;
    return covered;
}

} // namespace

void SpeechBubble::describe(Schema& schema) {
    schema.field("t_talk", t_talk);
    schema.field("i_pic", i_pic);
    schema.field("portrait", portrait);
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
    portrait->setActive(withPellora);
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
    if (portrait->active())
        parts.push_back(Affine::of(portrait->localPosition(), 0, portrait->scale()).bounds(portrait->rect()));
    return parts;
}

void SpeechBubble::keepClearOf(const std::vector<Rect>& areas, const std::vector<Rect>& lesserAreas) {
    const std::vector<Rect> own = parts();
    Vec2 best;
    float leastCost = std::numeric_limits<float>::max();
    for (int row = -searchReach; row <= searchReach; ++row) {
        for (int column = -searchReach; column <= searchReach; ++column) {
            const Vec2 shift = Vec2{static_cast<float>(column), static_cast<float>(row)} * searchStep;
            float cost = shift.length();
            for (const Rect& part : own) {
                const Rect placed{part.min + preferred_ + shift - gap, part.max + preferred_ + shift + gap};
                cost += coveredBy(placed, areas) + lesserWeight * coveredBy(placed, lesserAreas);
            }
            if (cost < leastCost) {
                best = shift;
                leastCost = cost;
            }
        }
    }
    object().setPosition(preferred_ + best);
}

} // namespace game
