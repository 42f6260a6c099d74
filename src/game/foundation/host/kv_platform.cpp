/*
 * Forwards the game's requests to the host by method name and turns the host's callbacks into game
 * events. Commands drop the result of `call`, while questions pass it through `answerOr`, which
 * supplies a fixed answer when none came. In the other direction, `wake` ties the host's callbacks
 * to static handlers, which raise the shared static events or save the game. Subscribers such as
 * SdkContorl receive results through those events.
 */
#include "game/foundation/host/kv_platform.h"

#include "game/foundation/host/host_call.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/build_switches.h"
#include "game/prelude.h"

namespace game {

using namespace bridge;

namespace {

const Registered<KVPlatform> registered{"KVPlatform"};

// Held as a 64-bit integer because `answerOr` takes its type from the fallback and looks for
// exactly that type in the host's value.
constexpr std::int64_t hostlessVersionCode = 100;

template <class Answer>
Answer answerOr(const HostValue& value, Answer fixedAnswer) {
    // An answer of another type counts as no answer: `get_if` returns null and the fallback is
    // used.
    const auto* answer = std::get_if<Answer>(&value);
    return answer ? *answer : fixedAnswer;
}

bool hasGoogleFeature(std::string_view method) {
    // The flavour has to be tested first. On a build of the other flavour `call` returns nothing,
    // which `answerOr` alone would turn into true.
    return existsIn(Flavour::google) && answerOr(call(method), true);
}

} // namespace

void KVPlatform::wake() {
    Host::callback("onFinishWatchVideo").add(onFinishWatchVideo);
    Host::callback("onFinishWatchGift").add(onFinishWatchGift);
    Host::callback("onFinishOffer").add(onFinishOffer);
    Host::callback("onSave").add(onSave);
    App::background().add(GameBean::saveAll);
}

void KVPlatform::onFinishWatchVideo(const std::string& /*info*/) {
    FinishWatchVideo.raise();
    // Clearing comes after raising, or the handlers would be dropped before they ran. It keeps a
    // reward from being paid again by the next video.
    cleanFinishWatchVideo();
}

void KVPlatform::onFinishWatchGift(const std::string& /*info*/) {
    FinishWatchGift.raise();
}

void KVPlatform::onFinishOffer(const std::string& info) {
    // Text that isn't an integer is ignored, so no event is raised. The sign isn't checked here;
    // `SdkContorl::getOffer` turns negative amounts away.
    if (const auto coins = parseNumber<int>(trim(info)))
        FinishOffer.raise(*coins);
}

void KVPlatform::onSave(const std::string& /*info*/) {
    GameBean::saveAll();
}

bool KVPlatform::isPhonePlatform() {
    return BuildSwitches::isUseSdk && Host::present();
}

bool KVPlatform::HasRewardAd(std::string_view eventType) {
    // Falls back to false, so without a host no rewarded video is reported as available.
    // `HasVideo`, `HasNative` and `HasBanner` fall back to true instead.
    return answerOr(call("HasRewardAd", {text(eventType)}), false);
}

void KVPlatform::ShowRewardAd(std::string_view eventType) {
    call("ShowRewardAd", {text(eventType)});
}

void KVPlatform::cleanFinishWatchVideo() {
    FinishWatchVideo.clear();
}

bool KVPlatform::HasInterstitial(std::string_view eventType) {
    return answerOr(call("HasInterstitial", {text(eventType)}), false);
}

void KVPlatform::ShowInterstitial(std::string_view eventType, bool isAwardeAd) {
    call("ShowInterstitial", {text(eventType), isAwardeAd});
}

void KVPlatform::ShowInterstitialVideoAD(std::string_view eventType) {
    call("ShowInterstitialVideoAD", {text(eventType)});
}

void KVPlatform::ShowOpenInterstitial() {
    call("ShowOpenInterstitial");
}

void KVPlatform::SetHomeInsterstitial(bool bHomeShow) {
    call("SetHomeInsterstitial", {bHomeShow}, Flavour::google);
}

bool KVPlatform::HasVideo(std::string_view eventType) {
    return answerOr(call("HasVideo", {text(eventType)}), true);
}

void KVPlatform::ShowVideo(std::string_view eventType, bool isAwardeAd) {
    call("ShowVideo", {text(eventType), isAwardeAd});
}

bool KVPlatform::HasNative(std::string_view eventType) {
    return answerOr(call("HasNative", {text(eventType)}), true);
}

void KVPlatform::ShowNative(std::string_view eventType, int width, int height, int x, int y) {
    // The host gets the position before the size, the reverse of this method's parameters. All
    // four are ints, so the compiler wouldn't notice a swap.
    call("ShowNative", {text(eventType), x, y, width, height});
}

void KVPlatform::HideNative() {
    call("HideNative");
}

void KVPlatform::ShowStartCustomNativeAd() {
    // Sends the same host method as `StartCustomNativeAd` below, but only on builds that aren't
    // for Google.
    call("StartCustomNativeAd", {}, Flavour::other);
}

void KVPlatform::StartCustomNativeAd() {
    call("StartCustomNativeAd");
}

bool KVPlatform::HasBanner() {
    return answerOr(call("HasBanner"), true);
}

void KVPlatform::ShowBannerAtTop() {
    call("ShowBannerAtTop");
}

void KVPlatform::ShowBannerAtBottom() {
    call("ShowBannerAtBottom");
}

void KVPlatform::HideBanner() {
    call("HideBanner");
}

bool KVPlatform::HasIcon() {
    return hasGoogleFeature("HasIcon");
}

void KVPlatform::ShowIcon(int width, int height, int x, int y) {
    // Unlike `ShowNative`, this call sends the size first and the position after it.
    call("ShowIcon", {width, height, x, y}, Flavour::google);
}

void KVPlatform::HideIcon() {
    call("HideIcon", {}, Flavour::google);
}

bool KVPlatform::HasOffer() {
    return hasGoogleFeature("HasOffer");
}

void KVPlatform::ShowOffer() {
    call("ShowOffer", {}, Flavour::google);
}

bool KVPlatform::HasMore() {
    return hasGoogleFeature("HasMore");
}

void KVPlatform::ShowMore() {
    call("ShowMore", {}, Flavour::google);
}

bool KVPlatform::HasGift() {
    return hasGoogleFeature("HasGift");
}

void KVPlatform::ShowGift() {
    call("ShowGift", {}, Flavour::google);
}

bool KVPlatform::getSwichState(std::string_view swichType) {
    // On a Google build, or without a host, the call returns nothing and every switch reads as on.
    return answerOr(call("getSwichState", {text(swichType)}, Flavour::other), true);
}

bool KVPlatform::swichState(std::string_view swichType) {
    // Asks a different host method from `getSwichState`. The quoted spelling is what the host
    // receives, so it must not be changed to match the C++ name.
    return answerOr(call("switchState", {text(swichType)}, Flavour::other), true);
}

void KVPlatform::ShowShare() {
    call("ShowShare");
}

void KVPlatform::ShowRate() {
    call("ShowRate", {}, Flavour::google);
}

void KVPlatform::GotoMarket() {
    call("GotoMarket");
}

void KVPlatform::ShowUserCenter() {
    call("ShowUserCenter");
}

void KVPlatform::ShowExitDialog() {
    call("ShowExitDialog");
}

void KVPlatform::ShowParentsMail() {
    call("ShowParentsMail", {}, Flavour::google);
}

void KVPlatform::skipQQChat() {
    call("skipQQChat", {BuildSwitches::supportAccount});
}

void KVPlatform::callTel() {
    call("callTel");
}

void KVPlatform::sendEmailTo() {
    call("sendEmailTo");
}

void KVPlatform::SendEmail(std::string_view filePath) {
    call("SendEmail", {text(filePath)});
}

void KVPlatform::openWeChat() {
    // Tested up front because neither call below names a flavour: on a Google build both would
    // otherwise reach the host.
    if (!existsIn(Flavour::other))
        return;
    StatisticsCustomEvent("miniprogram");
    call("openWX", {BuildSwitches::messagingAppId, BuildSwitches::miniProgramId});
}

std::string KVPlatform::GetVersionName() {
    // The type is spelled out because the fallback is a literal; deduction would give `const
    // char*` rather than the string type wanted from the host's value.
    return answerOr<std::string>(call("GetVersionName"), "1.0.0");
}

int KVPlatform::GetVersionCode() {
    return static_cast<int>(answerOr(call("GetVersionCode"), hostlessVersionCode));
}

std::string KVPlatform::GetPackageName() {
    return answerOr<std::string>(call("GetPackageName"), "game.marmaloo");
}

std::string KVPlatform::GetIMEI() {
    return answerOr<std::string>(call("GetIMEI"), "unknown");
}

bool KVPlatform::IsOpenNetWork() {
    // Without an answer the device counts as online.
    return answerOr(call("IsOpenNetWork"), true);
}

void KVPlatform::PlayVibrator() {
    call("PlayVibrator");
}

void KVPlatform::CopyImageToPhotoForder(std::string_view sourcePath) {
    call("CopyImageToPhotoForder", {text(sourcePath)});
}

} // namespace game
