#pragma once

#include "game/prelude.h"

namespace game {

/// The sound of a station at work. It follows the level's pause and the sound setting, and goes with its object.
class LoopSound : public Component {
public:
    /// Gives the object a source that is ready to play the clip.
    static LoopSound& addTo(Object& object, Sound clip);

    /// Stops what was playing.
    void setClip(Sound clip) { channel_.setClip(clip); }
    /// Does nothing if it is playing already.
    void play();
    void stop();
    bool isPlaying() const { return channel_.isPlaying(); }

private:
    void PuaseGame();
    void ResumeGame();

    AudioChannel channel_;
    /// It is to play again when the pause is over.
    bool isPlaySound = false;
};

} // namespace game
