#pragma once

#include "game/prelude.h"

#include <deque>

namespace game {

/// The fixed pool of channels that effects are played on. With all of them busy, an effect is dropped.
class SoundPlay : public Component {
public:
    static constexpr std::size_t channelCount = 20;

    /// The first channel that is not playing, if any.
    AudioChannel* getAS_idle();

    // Each returns the channel that it took, which stays silent while the player has sounds off.
    AudioChannel* playSound(Sound ac, float volume);
    AudioChannel* playSoundLoop(Sound ac, float volume);
    /// Makes a loop ready without starting it.
    AudioChannel* getAudioSourceLoop(Sound ac, float volume);

private:
    void start() override;
    AudioChannel* prepare(Sound clip, float volume, bool loop);
    AudioChannel* play(Sound clip, float volume, bool loop);

    std::deque<AudioChannel> SoundSourceList;
};

} // namespace game
