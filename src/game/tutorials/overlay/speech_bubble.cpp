#include "game/tutorials/overlay/speech_bubble.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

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
/// A narrower and taller bubble, which leaves room for Pellora beside a wide order.
constexpr float narrowWidth = 400;
/// Wide enough for any text on one line.
constexpr float oneLine = 10000;

/// How much of the areas the part hides, with the air around it; without end if it is not wholly on the screen, where
/// it may come up to the edge.
float coveredBy(const Rect& part, const std::vector<Rect>& areas) {
    if (part.intersection(canvasRect) != part)
        return std::numeric_limits<float>::infinity();
    const Rect aired{part.min - gap, part.max + gap};
    float covered = 0;
    for (const Rect& area : areas)
        if (const Rect common = aired.intersection(area); !common.empty())
            covered += common.size().x * common.size().y;
    return covered;
}

struct Place {
    Vec2 centre;
    float covered = std::numeric_limits<float>::infinity();
    float distance = std::numeric_limits<float>::infinity();
};

/// The place nearest to `preferred` at which the parts, given around the bubble's centre, cover the least of the areas.
Place nearestFreePlace(const std::vector<Rect>& parts, Vec2 preferred, const std::vector<Rect>& areas) {
    Place best;
    for (int row = -searchReach; row <= searchReach; ++row) {
        for (int column = -searchReach; column <= searchReach; ++column) {
            const Vec2 shift = Vec2{static_cast<float>(column), static_cast<float>(row)} * searchStep;
            Place place{preferred + shift, 0, shift.length()};
            for (const Rect& part : parts)
                place.covered += coveredBy({part.min + place.centre, part.max + place.centre}, areas);
            if (std::tie(place.covered, place.distance) < std::tie(best.covered, best.distance))
                best = place;
        }
    }
    return best;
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
    if (fullWidth_ == 0) {
        fullWidth_ = object().size().x;
        textInset_ = fullWidth_ - t_talk->object().size().x;
    }
    fitText(fullWidth_, false);
    object().show();
    arrow->hide();
    withPellora_ = withPellora;
    showPellora(withPellora);
    i_pic->play("talk");
    typing_ = startRoutine(talkStrAction());
}

void SpeechBubble::fitText(float width, bool snug) {
    Object& label = t_talk->object();
    // Measured whole, while the typewriter may have shown only part of it.
    const std::string shown = t_talk->text();
    t_talk->setText(encodeUtf8(str_talk));
    if (snug)
        width = std::min(width, t_talk->measure(oneLine).x + 1 + textInset_);
    const float height = t_talk->measure(width - textInset_).y + 1;
    t_talk->setText(shown);
    label.setSize({width - textInset_, height});
    object().setSize({width, snug ? height + 2 * textMargin : std::max(height + 2 * textMargin, leastHeight)});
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

std::vector<Rect> SpeechBubble::areas() const {
    std::vector<Rect> areas{object().worldTransform().bounds(object().rect())};
    if (portrait->active())
        areas.push_back(portrait->worldTransform().bounds(portrait->rect()));
    return areas;
}

void SpeechBubble::keepClearOf(const std::vector<Rect>& areas) {
    struct Look {
        bool withPellora;
        float width;
        bool snug = false;
    };
    // Where there is no room for Pellora beside the bubble, it grows narrower, and else she steps aside rather
    // than hide what the player needs; at the last it shrinks to its words.
    std::vector looks{Look{withPellora_, fullWidth_}};
    if (withPellora_) {
        looks.push_back({true, narrowWidth});
        looks.push_back({false, fullWidth_});
    }
    looks.push_back({false, fullWidth_, true});
    std::optional<std::pair<Look, Place>> chosen;
    for (const Look& look : looks) {
        showPellora(look.withPellora);
        fitText(look.width, look.snug);
        const Place place = nearestFreePlace(parts(), preferred_, areas);
        if (!chosen || place.covered == 0)
            chosen = {look, place};
        if (place.covered == 0)
            break;
    }
    showPellora(chosen->first.withPellora);
    fitText(chosen->first.width, chosen->first.snug);
    object().setPosition(chosen->second.centre);
}

void SpeechBubble::showPellora(bool shown) {
    tail->setActive(shown);
    portrait->setActive(shown);
}

} // namespace game
