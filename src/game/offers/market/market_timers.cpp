// Free gems by video and the market's countdowns, all on the device clock.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/market/market_control.h"
#include "game/offers/packs/market_te_hui_control.h"

namespace game {
namespace {

constexpr int mostFreeGems = 3;

// The daily limit is not part of this; clickVideo checks it first in order to give its own
// message.
bool isVideoReady() {
    return KVPlatform::getSwichState(RemoteSwitch::rewardedVideos) && !GameBean::freeGemsCoolDown().isRunning() &&
           KVPlatform::HasRewardAd(ADPlatform::PAGE_FREEDO);
}

void payFreeGems() {
    MusicControl::playSound(SoundName::ui_gem_add);
    const int gems = Random::range(1, mostFreeGems + 1);
    // The icon count stays at 3 whatever number was drawn. Without the reward display the gems are
    // still added below.
    if (GetResControl::instance)
        GetResControl::instance->setDate({{RewardKind::gems, gems, mostFreeGems}});
    GameBean::addPlayerGems(gems, false);
    // cutFreeGemsCdTime counts this cool-down right after the payment, so it has to be started
    // here.
    GameBean::freeGemsCoolDown().restart();
    GameBean::saveAdValuesData();
}

} // namespace

void MarketControl::clickVideo(VideoButton type) {
    // Indexed by the value of VideoButton, so the order has to stay: the not-enough dialog, the
    // market, the main screen.
    constexpr std::array clickEvents = {"免费钻石点击_钻石不足界面进入", "免费钻石点击_商城界面进入",
                                        "免费钻石点击_主界面进入"};
    TipsManager& tips = *TipsManager::instance;
    if (GameBean::adOpenValues >= GameBean::adOpenMaxValues) {
        tips.showTipes(localized("今日次数已用完，请等待明天更新。", "Times Finished! Please Wait for Tomorrow!"));
    } else if (isVideoReady()) {
        // Only asks the player; the gems are paid later, through doCountFreeGemTime(true).
        tips.showCnfirmPlayerVideo();
        KVPlatform::StatisticsCustomEvent(clickEvents.at(static_cast<std::size_t>(type)));
    } else {
        tips.showTipes(
            localized("视频或图片还没有准备好，请稍后再试。", "The video is not ready, please try it later."));
    }
}

void MarketControl::doCountFreeGemTime(bool isAddGems) {
    startRoutine(cutFreeGemsCdTime(isAddGems));
}

Routine MarketControl::cutFreeGemsCdTime(bool isAddGems) {
    // Gems are paid only when no cool-down runs, so a second call during one pays nothing and just
    // counts. Without a payment due there is nothing to count, and the routine ends without
    // raising an event.
    if (!GameBean::freeGemsCoolDown().isRunning()) {
        if (!isAddGems)
            co_return;
        payFreeGems();
    }
    TimeSpan left;
    do {
        left = GameBean::freeGemsCoolDown().left();
        _updateFreeShow.raise();
        _updateFreeGemTimeSend.raise(hoursMinutesSeconds(left));
        co_await seconds(1);
    } while (left > TimeSpan{});
    _updateFreeGemTime.raise();
}

void MarketControl::showCountTime() {
    b_getFreeGem->setColor(coolingDown);
    for (const Handle<Label>& label : t_getFreeGemCdTime)
        label->object().show();
}

void MarketControl::callBackTime(const std::string& time) {
    for (const Handle<Label>& label : t_getFreeGemCdTime)
        label->setText(time);
}

void MarketControl::callBackTimeUp() {
    b_getFreeGem->setColor(Color::white());
    for (const Handle<Label>& label : t_getFreeGemCdTime)
        label->object().hide();
}

void MarketControl::doCutChaozhiLibaoTime() {
    if (GameBean::showChaozhiLibaoState == PackState::onOffer)
        startRoutine(cutChaozhiLibaoTime());
}

Routine MarketControl::cutChaozhiLibaoTime() {
    for (;;) {
        // The panel writes the time itself as it opens.
        const CountdownTick tick = countdownTick(GameBean::superValuePackTimer().left());
        _updateLibaoTimeSend.raise(tick.text);
        // No wait means that the time is up. The final text has already been sent by then.
        if (!tick.wait)
            break;
        const float wait = *tick.wait;
        co_await seconds(wait);
    }
    // Closing plays a sound and asks for an ad, which should not happen for a panel that is not on
    // screen. The pack ends either way.
    if (p_chaozhilibao->object().shown())
        closeChaozhiLibao();
    endChaozhiLibao();
}

RoutineHandle MarketControl::start7DayTimer() {
    // Stops the countdown before it, as two running at once would each unlock a day at the end.
    mDayPackageTimer.stop();
    mDayPackageTimer = startRoutine(cutDayPackageTimer());
    return mDayPackageTimer;
}

Routine MarketControl::cutDayPackageTimer() {
    for (;;) {
        // A day at most, so the hours within the day are all of them.
        const TimeSpan left = GameBean::nextDayTimer().left();
        // Stored before the event, so listeners that read the field and those that take the
        // argument see the same text. The last round raises the event too, with no time left.
        mTimeTmp = hoursMinutesSeconds(left);
        update7DayPackage.raise(mTimeTmp, left);
        if (left <= TimeSpan{})
            break;
        co_await seconds(1);
    }
    mTimeTmp.clear();
    // Stops at the last day of the pack: once gemsDay equals packDayCount, a further countdown
    // leaves it there. It is saved before the screens redraw.
    GameBean::gemsDay = std::min(GameBean::gemsDay + 1, GameBean::packDayCount);
    GameBean::save7Day();
    updateUI();
}

} // namespace game
