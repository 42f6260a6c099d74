#include "platform/audio/speaker.h"

#include "platform/audio/voice.h"

#include <AL/alc.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr std::chrono::milliseconds feedInterval{50};

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// On a machine with no sound device ALSA tells at length why, and OpenAL once more, before the game's own line. When
/// `quiet`, ALSA is hushed while the device is looked for, and OpenAL by its log level (see the Speaker's constructor).
ALCdevice* openDefaultDevice(bool quiet) {
    if (quiet)
        snd_lib_error_set_handler(ignoreAlsaError);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (quiet)
        snd_lib_error_set_handler(nullptr);
    return device;
}

/// The default sound device with a current context, if the machine has one.
class Device {
public:
    explicit Device(bool quiet)
        : device_(openDefaultDevice(quiet)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {
        alcMakeContextCurrent(context_);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context_)
            alcDestroyContext(context_);
        if (device_)
            alcCloseDevice(device_);
    }

    bool isOpen() const { return context_ != nullptr; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

} // namespace

/// What only the sound thread touches.
struct Speaker::Mixer {
    explicit Mixer(bool quiet) : device(quiet) {}

    Device device;
    std::map<int, Voice> voices;
    bool suspended = false;

    Voice* voiceOn(int channel) {
        const auto found = voices.find(channel);
        return found == voices.end() ? nullptr : &found->second;
    }

    void feed() {
        for (auto entry = voices.begin(); entry != voices.end();)
            entry = entry->second.feed(suspended) ? std::next(entry) : voices.erase(entry);
    }
};

// OpenAL reads its log level from the environment once, when the sound's thread first uses it, so it is set here,
// before that thread starts. A player who sets it asks for the libraries' whole account, ALSA's too.
Speaker::Speaker(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)), quiet_(std::getenv("ALSOFT_LOGLEVEL") == nullptr) {
    if (quiet_)
        setenv("ALSOFT_LOGLEVEL", "0", 0);
}

// Every clip is streamed, so only the device needs to be made ready.
void Speaker::prepare(const std::vector<engine::AudioClip>& /*clips*/) {
    thread_ = std::jthread([this](const std::stop_token& stop) { runUntilStopped(stop); });
}

void Speaker::play(int channel, const engine::AudioClip& clip, const engine::Playback& playback) {
    post([channel, file = dataFolder_ / clip.path, playback](Mixer& mixer) {
        mixer.voices.erase(channel);
        mixer.voices.try_emplace(channel, file, playback);
    });
}

void Speaker::adjust(int channel, const engine::Playback& playback) {
    post([=](Mixer& mixer) {
        if (Voice* voice = mixer.voiceOn(channel))
            voice->adjust(playback);
    });
}

void Speaker::setPaused(int channel, bool paused) {
    post([=](Mixer& mixer) {
        if (Voice* voice = mixer.voiceOn(channel))
            voice->setPaused(paused);
    });
}

void Speaker::stop(int channel) {
    post([=](Mixer& mixer) { mixer.voices.erase(channel); });
}

void Speaker::setSuspended(bool suspended) {
    post([=](Mixer& mixer) { mixer.suspended = suspended; });
}

void Speaker::post(Order order) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    posted_.notify_one();
}

std::vector<Speaker::Order> Speaker::awaitOrders(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    posted_.wait_for(lock, stop, feedInterval, [this] { return !orders_.empty(); });
    return std::exchange(orders_, {});
}

// The engine's log belongs to the frame thread, so this one prints for itself.
void Speaker::runUntilStopped(const std::stop_token& stop) {
    Mixer mixer(quiet_);
    if (!mixer.device.isOpen())
        fmt::print(stderr, "warning: there is no sound device, so the game is silent\n");
    while (!stop.stop_requested()) {
        const std::vector<Order> orders = awaitOrders(stop);
        if (!mixer.device.isOpen())
            continue;
        for (const Order& order : orders) {
            try {
                order(mixer);
            } catch (const std::exception& failure) {
                fmt::print(stderr, "warning: {}\n", failure.what());
            }
        }
        mixer.feed();
    }
}

} // namespace platform
