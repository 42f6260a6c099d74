// The chain of pop-ups that begins with the daily sign-in.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/scene_moment.h"
#include "game/lobby/holiday/challenge_entry.h"
#include "game/lobby/holiday/holiday_packs.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"

namespace game {
namespace {

constexpr float pauseAfterDaily = 0.5F;
constexpr float pauseAfterHoliday = 0.3F;

} // namespace

// On a day already signed, nothing opens, and the chain that closeSign() starts does not begin
// from here.
void TipsManager::showSign() {
    if (GameBean::isSignToDay)
        return;
    p_sign->show();
    KVPlatform::CustomEventPopup(EventId::popup_signin, EventKey::show);
}

void TipsManager::closeSign() {
    p_sign->hide();
    KVPlatform::CustomEventPopup(EventId::popup_signin, EventKey::close);
    startRoutine(showNext());
}

Routine TipsManager::showNext() {
    // Taken before the pause and checked after it, so that a pop-up meant for this scene does not
    // open once the moment has passed.
    const SceneMoment meantFor;
    co_await seconds(pauseAfterDaily);
    if (!meantFor.holds())
        co_return;
    // One pop-up at most follows: the holiday sign-in while the event is open, else the Children's
    // Day pack if it may be shown, else the lobby's offer. The instances are tested because those
    // objects may not exist at this point.
    if (ChallengeState::isOpenActivity == EventState::open)
        showSignSdj();
    else if (ChildrensDayPack::instance && ChildrensDayPack::instance->canShowPackage)
        ChildrensDayPack::instance->showPackage();
    else if (LobbyControl::instance)
        LobbyControl::instance->showTehuiLibao();
}

void TipsManager::showSignSdj() {
    MusicControl::playSound(SoundName::ui_click);
    p_sign_sdj->show();
}

// Goes on to showNext2(), whether the panel was opened by the chain or by its button.
void TipsManager::closeSignSdj() {
    MusicControl::playSound(SoundName::ui_clickClose);
    p_sign_sdj->hide();
    startRoutine(showNext2());
}

Routine TipsManager::showNext2() {
    const SceneMoment meantFor;
    co_await seconds(pauseAfterHoliday);
    // Sent before the checks, so it counts closings of the holiday sign-in, including those after
    // which nothing opens.
    KVPlatform::StatisticsCustomEvent("challenge_auto_entry");
    if (!meantFor.holds() || !HolidayPackState::hasTierLeft() || !ChallengeState::isAutoShowActivityLibaoPanel)
        co_return;
    if (HolidayPackState::isOnOffer()) {
        // Cleared before the pack opens, so later closings do not bring it up again until the flag
        // is set anew. The challenge branch below leaves the flag as it is.
        ChallengeState::isAutoShowActivityLibaoPanel = false;
        MarketPanels::instance->showSDJLibao();
    } else if (ChallengeEntry::instance && ChallengeState::isOpenActivity == EventState::open) {
        // The holiday sign-in may be closed after the event's end, when the challenge has nothing left to show.
        ChallengeEntry::instance->showActivity();
    }
}

} // namespace game
