#pragma once

#include "engine/devices.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// The sound output. A thread of its own opens the device, reads and decodes; the frame only leaves it orders.
/// Without a sound device it stays silent.
class Speaker final : public engine::SoundOutput {
public:
    explicit Speaker(std::filesystem::path dataFolder);

    void prepare(const std::vector<engine::AudioClip>& clips) override;
    void play(int channel, const engine::AudioClip& clip, const engine::Playback& playback) override;
    void adjust(int channel, const engine::Playback& playback) override;
    void setPaused(int channel, bool paused) override;
    void stop(int channel) override;

    /// Holds every channel where it is, while the game itself stands still.
    void setSuspended(bool suspended);

private:
    struct Mixer;
    using Order = std::function<void(Mixer&)>;

    void post(Order order);
    std::vector<Order> awaitOrders(const std::stop_token& stop);
    void runUntilStopped(const std::stop_token& stop);

    std::filesystem::path dataFolder_;
    bool quiet_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::vector<Order> orders_;
    std::jthread thread_;
};

} // namespace platform
