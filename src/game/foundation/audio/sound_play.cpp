/*
 * Hands out channels from a pool that start fills; until then there are none to give. The public
 * calls go through prepare, which sets up the first idle channel, and play also starts it.
 */
#include "game/foundation/audio/sound_play.h"

#include "game/foundation/player/game_bean.h"

#include <algorithm>

namespace game {

const Registered<SoundPlay> registered{"SoundPlay"};

void SoundPlay::start() {
    SoundSourceList.resize(channelCount);
}

AudioChannel* SoundPlay::getAS_idle() {
    const auto idle = std::ranges::find_if_not(SoundSourceList, &AudioChannel::isPlaying);
    return idle == SoundSourceList.end() ? nullptr : &*idle;
}

AudioChannel* SoundPlay::playSound(Sound ac, float volume) {
    return play(ac, volume, false);
}

AudioChannel* SoundPlay::playSoundLoop(Sound ac, float volume) {
    return play(ac, volume, true);
}

AudioChannel* SoundPlay::getAudioSourceLoop(Sound ac, float volume) {
    return prepare(ac, volume, true);
}

// Nothing reserves the channel: until it plays it counts as idle, and the next call may get the
// same one.
AudioChannel* SoundPlay::prepare(Sound clip, float volume, bool loop) {
    AudioChannel* channel = getAS_idle();
    if (channel && clip) {
        channel->setClip(clip);
        channel->setVolume(volume);
        channel->setLoop(loop);
    }
    return channel;
}

AudioChannel* SoundPlay::play(Sound clip, float volume, bool loop) {
    AudioChannel* channel = prepare(clip, volume, loop);
    // Without a clip, prepare leaves the channel's previous one in place, and this check keeps
    // that from being played.
    if (channel && clip && GameBean::isSoundOn)
        channel->play();
    return channel;
}

} // namespace game
