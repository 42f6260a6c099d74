/*
 * Plays one clip at a time on a numbered channel of the sound output. The position is worked out
 * from counted frames instead of being asked from the output, so state and timing also hold
 * without a device. settle() books the elapsed time before pause() or a change of volume, pitch or
 * loop.
 */
#include "engine/services/audio_channel.h"

#include "engine/runtime.h"
#include "engine/services/time.h"

namespace engine {

namespace {

int takeNumber() {
    std::vector<bool>& inUse = runtime().channelsInUse;
    const auto number = std::find(inUse.begin(), inUse.end(), false) - inUse.begin();
    // With no number free, find() ends at size() and the list grows by one; with {true, false,
    // true} the result is 1 and the size stays.
    inUse.resize(std::max(inUse.size(), static_cast<std::size_t>(number) + 1));
    inUse[static_cast<std::size_t>(number)] = true;
    return static_cast<int>(number);
}

SoundOutput* output() {
    return runtime().devices.sound;
}

} // namespace

AudioChannel::AudioChannel() : number_(takeNumber()) {}

AudioChannel::~AudioChannel() {
    if (!hasRuntime())
        return;
    // Comes before the number is given back, since the next channel may take it.
    stop();
    runtime().channelsInUse[static_cast<std::size_t>(number_)] = false;
}

void AudioChannel::setClip(Sound clip) {
    stop();
    clip_ = clip;
}

void AudioChannel::setVolume(float volume) {
    change({volume, playback_.pitch, playback_.loop});
}

void AudioChannel::setPitch(float pitch) {
    change({playback_.volume, pitch, playback_.loop});
}

void AudioChannel::setLoop(bool loop) {
    change({playback_.volume, playback_.pitch, loop});
}

void AudioChannel::play() {
    if (!clip_)
        return;
    state_ = State::playing;
    settledPosition_ = 0;
    settledFrame_ = Time::frame();
    if (output())
        output()->play(number_, *clip_, playback_);
}

void AudioChannel::stop() {
    if (std::exchange(state_, State::stopped) != State::stopped && output())
        output()->stop(number_);
}

void AudioChannel::pause() {
    if (!isPlaying())
        return;
    settle();
    state_ = State::paused;
    if (output())
        output()->setPaused(number_, true);
}

void AudioChannel::resume() {
    if (state_ != State::paused)
        return;
    // Restarts the count, so the paused frames add nothing to the position.
    settledFrame_ = Time::frame();
    state_ = State::playing;
    if (output())
        output()->setPaused(number_, false);
}

bool AudioChannel::isPlaying() const {
    // state_ stays playing after a clip runs out, so its length is compared too. clip_ is set
    // whenever state_ is playing, as play() needs one and setClip() stops first.
    return state_ == State::playing && (playback_.loop || position() < clip_->seconds);
}

double AudioChannel::position() const {
    const auto frames = static_cast<double>(state_ == State::playing ? Time::frame() - settledFrame_ : 0);
    return settledPosition_ + frames * playback_.pitch / Time::framesPerSecond;
}

void AudioChannel::change(const Playback& playback) {
    // Must run with the old pitch, or the new one would count for frames already played.
    settle();
    playback_ = playback;
    if (state_ != State::stopped && output())
        output()->adjust(number_, playback_);
}

/// Books the time played so far, before the way of playing changes.
void AudioChannel::settle() {
    if (state_ != State::playing)
        return;
    if (!isPlaying()) {
        state_ = State::stopped;
        return;
    }
    // Wraps a looping clip: 9 seconds into one of 4 seconds books 1.
    settledPosition_ = std::fmod(position(), clip_->seconds);
    settledFrame_ = Time::frame();
}

} // namespace engine
