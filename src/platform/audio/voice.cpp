/*
 * Streams one Ogg Vorbis file through an OpenAL source, using a few buffers that are refilled once
 * heard. The constructor queues the first buffers but starts nothing; the first feed() does that.
 * The Speaker's sound thread keeps calling feed() and erases the voice when it returns false.
 */
#include "platform/audio/voice.h"

#include <bit>
#include <stdexcept>

namespace platform {
namespace {

constexpr int bufferBytes = 32 * 1024; // a fifth of a second in stereo
constexpr int sampleBytes = 2;

} // namespace

Voice::Voice(const std::filesystem::path& file, const engine::Playback& playback) {
    // Thrown before any OpenAL object exists, so nothing is left to free; the Speaker's thread
    // catches it and prints a warning.
    if (ov_fopen(file.c_str(), &ogg_) != 0)
        throw std::runtime_error("cannot play " + file.string());
    alGenSources(1, &source_);
    adjust(playback);
    alGenBuffers(std::ssize(buffers_), buffers_.data());
    for (const ALuint buffer : buffers_)
        enqueue(buffer);
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(std::ssize(buffers_), buffers_.data());
    ov_clear(&ogg_);
}

void Voice::adjust(const engine::Playback& playback) {
    alSourcef(source_, AL_GAIN, playback.volume);
    alSourcef(source_, AL_PITCH, playback.pitch);
    loop_ = playback.loop;
}

bool Voice::feed(bool suspended) {
    // Asked before the refill: a source that ran out after it would start again on buffers already heard.
    const bool sounding = query(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint heard = query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // At the end of the clip this queues nothing, so the queue shrinks until the check below
        // ends the voice.
        enqueue(buffer);
    }
    if (query(AL_BUFFERS_QUEUED) == 0)
        return false;
    if (paused_ || suspended)
        alSourcePause(source_);
    else if (!sounding)
        alSourcePlay(source_);
    return true;
}

bool Voice::enqueue(ALuint buffer) {
    std::array<char, bufferBytes> samples;
    int filled = 0;
    bool justRewound = false;
    while (filled < bufferBytes) {
        const long count = ov_read(&ogg_, samples.data() + filled, bufferBytes - filled,
                                   std::endian::native == std::endian::big, sampleBytes, /*signed*/ 1, nullptr);
        if (count > 0)
            filled += count;
        else if (!loop_ || justRewound || ov_pcm_seek(&ogg_, 0) != 0)
            break;
        // A second read without data right after a rewind ends the loop, or an empty clip would
        // spin for ever. If a looping clip ends at 20000 bytes, the other 12768 come from its
        // start, without a gap.
        justRewound = count <= 0;
    }
    if (filled == 0)
        return false;
    const vorbis_info& info = *ov_info(&ogg_, -1);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(), filled, info.rate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

ALint Voice::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

} // namespace platform
