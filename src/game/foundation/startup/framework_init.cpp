/*
 * Brings the game up and then keeps two routines running. Waking reads the switches, listens for
 * the host's advert answer and sets the clock; starting opens the host's callbacks, goes to the
 * loading screen and launches the routines. One ticks once a second to move nowTime on and count
 * idle time, while the other waits for the lobby and feeds the login and playing-time
 * achievements.
 */
#include "game/foundation/startup/framework_init.h"

#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/calendar.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/prelude.h"

namespace game {
namespace {

const Registered<FrameworkInit> registered{"FrameworkInit"};

constexpr int idleSecondsBeforeAdvert = 30;
constexpr float secondsPerHour = 3600;
// Feeding one of these keys moves its whole group: 81 takes 52, 53 and 54 along, 82 takes 55, 56
// and 57. The state of the named goal alone decides whether a feed still counts.
constexpr std::string_view loginDaysAchievement = "task_81";
constexpr std::string_view hoursPlayedAchievement = "task_82";

bool isInLobby() {
    return LoadLevel::isLoaded(LoadLevel::SceneName::Lobby);
}

// A gap of 3 days first feeds 0 with a reset, which sends the running tiers to zero, and then adds
// 1, so the streak restarts at 1. A gap of 1 only adds, and a gap of 0 or less feeds nothing.
void countLoginDay() {
    const int days = daysBetween(GameBean::loginGameTime, FrameworkInit::nowTime);
    if (days > 1)
        TaskShop::updateAchievementTask(loginDaysAchievement, 0, true);
    if (days >= 1)
        TaskShop::updateAchievementTask(loginDaysAchievement);
    GameBean::loginGameTime = FrameworkInit::nowTime;
    GameBean::saveLoginGameTime();
}

} // namespace

void FrameworkInit::describe(Schema& schema) {
    schema.field("m_logo", m_logo);
    schema.field("m_logoSprite", m_logoSprite);
}

void FrameworkInit::wake() {
    instance = this;
    readSwitches();
    Log::setVerbose(isDebug);
    Host::callback("onAdMod").add(onAdMod);
    GetAdState();
    GetStandardTime();
    Scenes::keepAcrossLoads(object());
}

void FrameworkInit::start() {
    // Every service under this object has woken by now and starts in this frame, so what the host has said since the
    // first frame can reach them from the next.
    Host::openCallbacks();
    KVPlatform::ShowStartCustomNativeAd();
    m_logo->setSprite(m_logoSprite.at(isTuvoVersion ? 1 : 0));
    LoadLevel::loadSceneLoadingHUD(startScene);
    screenScaleWidth = App::screenSize().x / canvasSize.x;
    screenScaleHeight = App::screenSize().y / canvasSize.y;
    startRoutine(countLoginAndHours());
    if (isDebug)
        Time::setScale(static_cast<float>(timeScale));
    startRoutine(tick());
}

void FrameworkInit::onFocus(bool focused) {
    if (focused)
        GetStandardTime();
}

bool FrameworkInit::isPhonePlatform() {
    return Host::present();
}

void FrameworkInit::GetAdState() {
    Host::call(JAVA_CLASS, "GetAdState");
}

void FrameworkInit::onAdMod(const std::string& state) {
    // Text that is not a number leaves the mode as it was; any number other than 1 turns it off.
    if (const auto mode = parseNumber<int>(trim(state)))
        isAdMode = *mode == 1;
}

void FrameworkInit::GetStandardTime() {
    const HostValue answer = Host::call(JAVA_CLASS, "GetStandardTime");
    const auto* milliseconds = std::get_if<std::int64_t>(&answer);
    // An answer of another type, or a zero, counts as no answer, and the device's clock is used.
    nowTime = milliseconds && *milliseconds != 0 ? DateTime::fromUnixMilliseconds(*milliseconds) : DateTime::now();
}

void FrameworkInit::cleanChilds(Object& parent) {
    // The count is read afresh on each turn, so the loop relies on destroyNow taking the child out
    // of its parent at once.
    while (parent.childCount() > 0)
        parent.child(parent.childCount() - 1).destroyNow();
}

Routine FrameworkInit::tick() {
    int idleSeconds = 0;
    for (;;) {
        const unsigned activity = Pointer::activity();
        co_await seconds(1);
        // The activity count was taken before the wait, so input at any point in that second, or
        // being outside the lobby, restarts the idle count.
        idleSeconds = Pointer::activity() == activity && isInLobby() ? idleSeconds + 1 : 0;
        if (idleSeconds >= idleSecondsBeforeAdvert) {
            SdkContorl::ShowInterstitial(ADPlatform::PAGE_NOACTION);
            idleSeconds = 0;
        }
        nowTime += TimeSpan::fromSeconds(1);
    }
}

Routine FrameworkInit::countLoginAndHours() {
    while (!isInLobby())
        co_await seconds(1);
    countLoginDay();
    TaskShop::updateAchievementTask(hoursPlayedAchievement, 0, true);
    for (;;) {
        co_await seconds(secondsPerHour);
        TaskShop::updateAchievementTask(hoursPlayedAchievement);
    }
}

} // namespace game
