#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/services/date_time.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The pop-up that a statistics event is about, and what happened to it.
enum class EventId { popup_signin, popup_activity };
enum class EventKey { show, click, close };

/// The keys of the switches that the host sets remotely.
struct RemoteSwitch {
    static constexpr std::string_view rewardedVideos = "incentive_ad";
    static constexpr std::string_view rating = "showMarket";
    static constexpr std::string_view share = "share";
    static constexpr std::string_view support = "kefu";
    static constexpr std::string_view miniProgram = "miniprogram";
};

/// The bridge to the host application: adverts, statistics, remote switches and links.
///
/// Without a host, commands do nothing and questions get fixed answers, so the game runs whole.
/// An `eventType` is an advert placement from `ADPlatform`.
class KVPlatform : public engine::Component {
public:
    using StatisticsMap = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view JAVA_CLASS = "kv.common.MyPlatform";

    /// A rewarded video was watched to its end. One-shot: raising it drops every handler.
    static inline engine::Event<> FinishWatchVideo;
    static inline engine::Event<> FinishWatchGift;
    /// The offer wall paid this much gold.
    static inline engine::Event<int> FinishOffer;

    /// There is a host and calls to it are switched on.
    static bool isPhonePlatform();

    // Rewarded videos.
    static bool HasRewardAd(std::string_view eventType);
    static void ShowRewardAd(std::string_view eventType);
    static void cleanFinishWatchVideo();
    /// Asks for a video and makes `reward` the only handler that its end will run.
    template <class Receiver, class Handler>
    static void watchVideo(std::string_view eventType, Receiver* receiver, Handler reward) {
        cleanFinishWatchVideo();
        FinishWatchVideo.add(receiver, reward);
        ShowRewardAd(eventType);
    }

    // Other adverts.
    static bool HasInterstitial(std::string_view eventType);
    static void ShowInterstitial(std::string_view eventType, bool isAwardeAd);
    static void ShowInterstitialVideoAD(std::string_view eventType);
    static void ShowOpenInterstitial();
    static void SetHomeInsterstitial(bool bHomeShow);
    static bool HasVideo(std::string_view eventType);
    static void ShowVideo(std::string_view eventType, bool isAwardeAd);
    static bool HasNative(std::string_view eventType);
    static void ShowNative(std::string_view eventType, int width, int height, int x, int y);
    static void HideNative();
    static void ShowStartCustomNativeAd();
    static void StartCustomNativeAd();
    static bool HasBanner();
    static void ShowBannerAtTop();
    static void ShowBannerAtBottom();
    static void HideBanner();
    static bool HasIcon();
    static void ShowIcon(int width, int height, int x, int y);
    static void HideIcon();
    static bool HasOffer();
    static void ShowOffer();
    static bool HasMore();
    static void ShowMore();
    static bool HasGift();
    static void ShowGift();

    // Remote switches, by a key of `RemoteSwitch`.
    static bool getSwichState(std::string_view swichType);
    static bool swichState(std::string_view swichType);

    // Links and dialogs.
    static void ShowShare();
    static void ShowRate();
    static void GotoMarket();
    static void ShowUserCenter();
    static void ShowExitDialog();
    static void ShowParentsMail();
    static void skipQQChat();
    static void callTel();
    static void sendEmailTo();
    static void SendEmail(std::string_view filePath);
    static void openWeChat();

    // The device.
    static std::string GetVersionName();
    static int GetVersionCode();
    static std::string GetPackageName();
    static std::string GetIMEI();
    static bool IsOpenNetWork();
    static void PlayVibrator();
    static void CopyImageToPhotoForder(std::string_view sourcePath);

    // Statistics. A failure of the host is logged and goes no further.
    static void StatisticsCustomEvent(std::string_view eventId);
    static void StatisticsCustomEvent(std::string_view eventId, const StatisticsMap& dictionary);
    static void StatisticsCustomEvent(std::string_view eventId, const StatisticsMap& dictionary, int value);
    /// These three take a level's short name, such as "3_12".
    static void StatisticsStartLevel(std::string_view level);
    static void StatisticsFinishLevel(std::string_view level);
    static void StatisticsFailLevel(std::string_view level);
    /// The short name of a level, from indices counted from 0.
    static std::string shortLevelName(int chapter, int level);
    static void onPlayerlevel(int level);
    /// `lastMan` is the number of customers who were still to come.
    static void CustomEventLevelSuccess(std::string_view levelName, int star, int lastMan, int complete);
    static void CustomEventLevelFail(std::string_view levelName, int lastMan, int percent);
    static void CustomEventPopup(EventId id, EventKey key);
    static void CustomEventChallengeTime(engine::TimeSpan time);

private:
    void wake() override;

    // The host's callbacks.
    static void onFinishWatchVideo(const std::string& info);
    static void onFinishWatchGift(const std::string& info);
    static void onFinishOffer(const std::string& info);
    static void onSave(const std::string& info);
};

} // namespace game
