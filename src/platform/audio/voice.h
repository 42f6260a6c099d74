#pragma once

#include "engine/devices.h"

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <filesystem>

namespace platform {

/// One Ogg file sounding through OpenAL, decoded a little ahead of the ear.
class Voice {
public:
    /// Silent until the first `feed`. Throws when the file cannot be read.
    Voice(const std::filesystem::path& file, const engine::Playback& playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void adjust(const engine::Playback& playback);
    void setPaused(bool paused) { paused_ = paused; }

    /// Decodes into the buffers that have been heard, and starts or pauses the sound. False once the clip has ended.
    bool feed(bool suspended);

private:
    bool enqueue(ALuint buffer);
    ALint query(ALenum property) const;

    OggVorbis_File ogg_{};
    ALuint source_ = 0;
    std::array<ALuint, 4> buffers_{};
    bool loop_ = false;
    bool paused_ = false;
};

} // namespace platform
