/*
 * Runs the daily sign-in window: it draws the cells, offers the plain or the doubled claim, and
 * pays out today's cell. GameBean::signDay is the index of the cell claimed next, and isSignToDay
 * stops a second claim on the same day.
 */
#include "game/offers/signin/sign_in_mananger.h"

#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/signin/sign_in_control.h"
#include "game/offers/signin/sign_in_record.h"

namespace game {
namespace {

const Registered<SignInMananger> registered{"SignInMananger"};

constexpr SignInRecord record{GameBean::signDay, GameBean::isSignToDay, GameBean::signTime};

} // namespace

void SignInMananger::describe(Schema& schema) {
    schema.field("signList", signList);
    schema.field("v_normal", v_normal);
    schema.field("v_double", v_double);
    schema.handler("getRewards", this, &SignInMananger::getRewards);
    schema.handler("getDoubleGold", this, &SignInMananger::getDoubleGold);
}

void SignInMananger::start() {
    for (const Handle<SignInControl>& cell : signList)
        cell->setState(GameBean::signDay);
    // The tests stop at the first that fails, so a video is looked for only when the switch is on
    // and the cell pays nothing but gold.
    const bool canDouble = KVPlatform::getSwichState(RemoteSwitch::rewardedVideos) && todaysCell().hasGoldType() &&
                           KVPlatform::HasRewardAd(ADPlatform::PAGE_DOUBLE);
    v_double->setActive(canDouble);
    v_normal->setActive(!canDouble);
}

const SignInControl& SignInMananger::todaysCell() const {
    // signDay must be a valid index into signList; at() throws otherwise.
    return *signList.at(static_cast<std::size_t>(GameBean::signDay));
}

void SignInMananger::getRewards(bool isDouble) {
    // A video may end after the plain claim was made.
    if (GameBean::isSignToDay)
        return;
    record.claim(todaysCell().getRewards(isDouble));
    // Wraps the day back to the first cell after the last, so 7 becomes 0 with seven cells. This
    // comes before saving, so the stored day is a valid index.
    GameBean::signDay %= cellCount;
    TipsManager::instance->closeSign();
    KVPlatform::CustomEventPopup(EventId::popup_signin, EventKey::click);
    SdkContorl::ShowInterstitial(ADPlatform::PAGE_SIGNIN);
    Log::info("{} ===1=== {:d}", GameBean::signDay, GameBean::isSignToDay);
    GameBean::saveSignData();
    Log::info("{} ===2=== {:d}", GameBean::signDay, GameBean::isSignToDay);
}

void SignInMananger::getDoubleGold() {
    // Reported when the video is requested, not when it ends, with the day counted from 1.
    KVPlatform::StatisticsCustomEvent(fmt::format("签到双倍金币奖励第{}天", GameBean::signDay + 1));
    KVPlatform::watchVideo(ADPlatform::PAGE_DOUBLE, this, &SignInMananger::finishVideoGetRewarde);
}

} // namespace game
