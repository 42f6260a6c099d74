#pragma once

#include "game/tutorials/overlay/lesson_finger.h"
#include "game/tutorials/overlay/speech_bubble.h"
#include "game/tutorials/overlay/spotlight.h"

namespace game {

/// What a lesson lays over the game: the mask, the things that shine through it, the bubble and the finger.
class LessonOverlay : public Component {
public:
    /// What the pointer reaches of the game beneath.
    enum class Touch { nothing, whatIsLit, everything };

    void describe(Schema& schema) override;

    void setDim(bool dim);
    void allow(Touch touch);
    /// Lights these objects, of which any may be null, and no others.
    void light(Object* target, const std::array<Object*, 2>& beneath);
    /// Leaves only the mask, which lets nothing be touched.
    void clear();
    /// Moves the bubble out of the way of the finger, of these objects (any may be null), of all that is kept in view
    /// and of all that a press would reach.
    void placeBubble(const std::array<Object*, 4>& about);

    SpeechBubble& bubble() const { return *i_talkBack; }
    LessonFinger& finger() const { return *i_finger; }

private:
    void layOut() override;
    /// Where a press would now reach something of the game.
    std::vector<Rect> pressable() const;

    Handle<Image> myImage;
    /// An unseen sheet above what is lit.
    Handle<Object> shield;
    Handle<SpeechBubble> i_talkBack;
    Handle<LessonFinger> i_finger;
    Spotlight spotlight_;
    /// What the bubble was last placed among, to be placed again when more is to be kept in view.
    std::array<Handle<Object>, 4> bubbleAvoids_;
    std::vector<Rect> keptInView_;
};

} // namespace game
