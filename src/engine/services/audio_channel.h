#pragma once

#include "engine/core/handle.h"
#include "engine/devices.h"
#include "engine/services/resources.h"

namespace engine {

/// Plays one clip at a time. Whether it is playing follows from the clip's length, with or without a sound device.
class AudioChannel : public Tracked {
public:
    AudioChannel();
    ~AudioChannel();

    Sound clip() const { return clip_; }
    /// Stops what was playing.
    void setClip(Sound clip);

    const Playback& playback() const { return playback_; }
    void setVolume(float volume);
    void setPitch(float pitch);
    void setLoop(bool loop);

    /// From the start of the clip.
    void play();
    void stop();
    void pause();
    /// Goes on after a pause; does nothing otherwise.
    void resume();
    /// False while paused.
    bool isPlaying() const;

private:
    enum class State { stopped, playing, paused };

    /// Seconds into the clip, counting every round of a loop.
    double position() const;
    void change(const Playback& playback);
    void settle();

    int number_;
    Sound clip_ = nullptr;
    Playback playback_;
    State state_ = State::stopped;
    double settledPosition_ = 0;
    std::int64_t settledFrame_ = 0;
};

} // namespace engine
