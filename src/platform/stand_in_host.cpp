/*
 * Answers the game's host calls from a table of set answers, and acts out a few others itself. The
 * listener hears of each call before it is answered. A rewarded video is just a countdown, which
 * tick runs down before posting that it was watched.
 */
#include "platform/stand_in_host.h"

#include "engine/services/app.h"
#include "engine/services/host.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr float videoSeconds = 1;

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const engine::HostMap& map) const { return Json::object_t(map.begin(), map.end()); }
    Json operator()(const auto& value) const { return value; }
};

} // namespace

std::string HostCall::toJson() const {
    auto json = Json::array({method});
    for (const engine::HostValue& argument : args)
        json.push_back(std::visit(ToJson{}, argument));
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

StandInHost::StandInHost(Listener listener) : listener_(std::move(listener)) {
    for (const char* question :
         {"HasRewardAd", "HasVideo", "HasNative", "HasInterstitial", "IsOpenNetWork", "getSwichState", "switchState"})
        setAnswer(question, true);
    for (const char* question : {"HasOffer", "HasMore", "HasIcon", "HasGift", "HasBanner"})
        setAnswer(question, false);
}

engine::HostValue StandInHost::call(std::string_view /*className*/, std::string_view method,
                                    const std::vector<engine::HostValue>& args) {
    listener_({std::string(method), args});
    // Set answers come first, so one set for ShowRewardAd would keep the video from starting.
    if (const auto answer = answers_.find(method); answer != answers_.end())
        return answer->second;
    if (method == "GetStandardTime")
        return time_ ? time_->toUnixMilliseconds() : 0;

    if (method == "GetAdState")
        engine::Host::post("onAdMod", "1");
    else if (method == "ShowRewardAd")
        videoSecondsLeft_.push_back(videoSeconds);
    else if (method == "ShowExitDialog")
        engine::App::quit();
    return {};
}

void StandInHost::tick(float seconds) {
    if (time_)
        *time_ += engine::TimeSpan::fromSeconds(seconds);
    for (float& left : videoSecondsLeft_)
        left -= seconds;
    // Ends a video on the frame nearest its time. With frames of 0.3 s, 1 s runs down to 0.7, 0.4
    // and 0.1; 0.1 is under 0.15, so it ends after 0.9 s and not 1.2 s.
    const auto watched = std::erase_if(videoSecondsLeft_, [seconds](float left) { return left < seconds / 2; });
    for (std::size_t video = 0; video < watched; ++video)
        engine::Host::post("onFinishWatchVideo");
}

} // namespace platform
