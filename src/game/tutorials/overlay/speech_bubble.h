#pragma once

#include "game/prelude.h"

namespace game {

/// Pellora and her speech bubble, whose text types itself out.
class SpeechBubble : public Component {
public:
    void describe(Schema& schema) override;

    /// Shows the bubble and starts typing. With `asksForTap` an arrow follows the complete text.
    void say(const std::string& text, bool withPellora, bool asksForTap);
    bool isTyping() const { return typing_.running(); }
    void finishTyping();

    void prefer(Vec2 place) { preferred_ = place; }
    /// Moves to the place nearest to the preferred one at which it covers the least of these areas: with Pellora
    /// beside it if there is room, narrower if that makes room, else without her, and at the last snug around its
    /// words.
    void keepClearOf(const std::vector<Rect>& areas);
    /// What the bubble and Pellora take up on the screen.
    std::vector<Rect> areas() const;

private:
    Routine talkStrAction();
    /// Snug, it is only as wide as its words on one line, and no taller than they need.
    void fitText(float width, bool snug);
    void showPellora(bool shown);
    /// What the bubble and Pellora take up, around the bubble's centre.
    std::vector<Rect> parts() const;

    Handle<Label> t_talk;
    Handle<Animator> i_pic;
    Handle<Object> portrait;
    Handle<Object> tail;
    Handle<Object> arrow;
    /// Seconds a character.
    float talkSpeed = 0.05F;

    std::u32string str_talk;
    RoutineHandle typing_;
    bool asksForTap_ = false;
    bool withPellora_ = false;
    Vec2 preferred_;
    /// The bubble's width as its scene gives it, and how much narrower its text is; taken at the first text.
    float fullWidth_ = 0;
    float textInset_ = 0;
};

} // namespace game
