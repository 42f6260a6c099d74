#pragma once

#include "engine/devices.h"
#include "engine/services/date_time.h"

#include <functional>

namespace platform {

/// A call that the game made to its host.
struct HostCall {
    std::string method;
    std::vector<engine::HostValue> args;

    friend bool operator==(const HostCall&, const HostCall&) = default;
    /// `[method, arguments...]`.
    std::string toJson() const;
};

/// Plays the phone's part on the desktop: its adverts are always ready, and every video is watched to the end.
class StandInHost final : public engine::HostDevice {
public:
    using Listener = std::function<void(const HostCall&)>;

    explicit StandInHost(Listener listener);

    void setAnswer(const std::string& method, engine::HostValue answer) { answers_[method] = std::move(answer); }
    /// The standard time from now on; it follows the frames. Until it is set the host knows no time.
    void setTime(engine::DateTime time) { time_ = time; }

    engine::HostValue call(std::string_view className, std::string_view method,
                           const std::vector<engine::HostValue>& args) override;
    void tick(float seconds) override;

private:
    Listener listener_;
    std::map<std::string, engine::HostValue, std::less<>> answers_;
    std::optional<engine::DateTime> time_;
    std::vector<float> videoSecondsLeft_;
};

} // namespace platform
