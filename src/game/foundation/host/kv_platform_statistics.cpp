// The bridge's statistics events.

#include "engine/core/log.h"
#include "game/foundation/host/host_call.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/ui/countdown_text.h"

#include <fmt/format.h>

namespace game {

using namespace bridge;
using engine::Log;

namespace {

constexpr std::string_view customEvent = "StatisticsCustomEvent";

// Every statistics event passes through here, so that a standard exception from the host call ends
// as a log line and the level or pop-up code that sent the event carries on. Exceptions not
// derived from `std::exception` still get through.
void report(std::string_view method, const std::vector<engine::HostValue>& args, Flavour flavour = Flavour::both) {
    try {
        call(method, args, flavour);
    } catch (const std::exception& error) {
        Log::info("e {}", error.what());
    }
}

/// "dw" marks the levels of the challenge event.
bool isChallengeLevel(std::string_view levelName) {
    // Both conditions must hold: once the event is no longer open, a name with "dw" in it is
    // reported as a normal level.
    return ChallengeState::isOpenActivity == EventState::open && levelName.find("dw") != std::string_view::npos;
}

// Picks the first bucket whose top isn't below `percent`, so the tops must stay in rising order.
// 45 passes over 20 and 40 and stops at 60, giving "41_60". Negative values land in "0_20", and
// values above 100 give an empty name.
std::string_view percentBucket(int percent) {
    constexpr std::array<std::pair<int, std::string_view>, 5> buckets = {
        {{20, "0_20"}, {40, "21_40"}, {60, "41_60"}, {80, "61_80"}, {100, "81_100"}}};
    for (const auto& [top, name] : buckets) {
        if (percent <= top)
            return name;
    }
    return {};
}

} // namespace

void KVPlatform::StatisticsCustomEvent(std::string_view eventId) {
    // Goes out on both flavours, while the two overloads with a dictionary are dropped on Google
    // builds. Events built with details below therefore never leave a Google build.
    report(customEvent, {text(eventId)});
}

void KVPlatform::StatisticsCustomEvent(std::string_view eventId, const StatisticsMap& dictionary) {
    report(customEvent, {text(eventId), dictionary}, Flavour::other);
}

void KVPlatform::StatisticsCustomEvent(std::string_view eventId, const StatisticsMap& dictionary, int value) {
    report(customEvent, {text(eventId), dictionary, value}, Flavour::other);
}

void KVPlatform::StatisticsStartLevel(std::string_view level) {
    report("StatisticsStartLevel", {text(level)});
}

void KVPlatform::StatisticsFinishLevel(std::string_view level) {
    report("StatisticsFinishLevel", {text(level)});
}

void KVPlatform::StatisticsFailLevel(std::string_view level) {
    report("StatisticsFailLevel", {text(level)});
}

std::string KVPlatform::shortLevelName(int chapter, int level) {
    // Indices 2 and 11 become "3_12".
    return fmt::format("{}_{}", chapter + 1, level + 1);
}

void KVPlatform::onPlayerlevel(int level) {
    report("onPlayerlevel", {level}, Flavour::other);
}

void KVPlatform::CustomEventLevelSuccess(std::string_view levelName, int star, int lastMan, int complete) {
    const bool isChallenge = isChallengeLevel(levelName);
    Log::info("{}", isChallenge ? "活动成功打点" : "正常成功打点");
    // For level "3_12" with 3 stars and `complete` 2, the first entry's value is
    // "3_12_star_3_complete_2".
    const StatisticsMap details = {
        {"level_star", fmt::format("{}_star_{}_complete_{}", levelName, star, complete)},
        {"level_man", fmt::format("{}_man_{}", levelName, lastMan)},
        {"level_completetimes", fmt::format("{}_complete_{}", levelName, complete)},
    };
    StatisticsCustomEvent(isChallenge ? "dw_level_success" : "level_success", details, 0);
}

void KVPlatform::CustomEventLevelFail(std::string_view levelName, int lastMan, int percent) {
    const bool isChallenge = isChallengeLevel(levelName);
    Log::info("{}", isChallenge ? "活动失败打点" : "正常失败打点");
    // The bucket goes into the key and the exact figure into the value: 45 percent on level "3_12"
    // gives "level_complete_41_60" with "3_12_complete_45".
    const StatisticsMap details = {
        {"level_man", fmt::format("{}_man_{}", levelName, lastMan)},
        {fmt::format("level_complete_{}", percentBucket(percent)), fmt::format("{}_complete_{}", levelName, percent)},
    };
    StatisticsCustomEvent(isChallenge ? "dw_level_fail" : "level_fail", details, 0);
}

void KVPlatform::CustomEventPopup(EventId id, EventKey key) {
    // Both arrays are indexed by enumerator value, so their order must follow EventId and
    // EventKey. A new enumerator without a name here makes `at` throw, and that happens outside
    // the catch in `report`.
    constexpr std::array idNames = {"popup_signin", "popup_activity"};
    constexpr std::array keyNames = {"show", "click", "close"};
    const StatisticsMap details = {
        {idNames.at(static_cast<std::size_t>(id)), keyNames.at(static_cast<std::size_t>(key))}};
    StatisticsCustomEvent("popup_game", details, 0);
}

void KVPlatform::CustomEventChallengeTime(engine::TimeSpan time) {
    StatisticsCustomEvent("challengeActivity_time", {{"time", hoursMinutesSeconds(time)}}, 0);
}

} // namespace game
