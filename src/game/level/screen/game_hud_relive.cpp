// The second chance that a video buys: more time or more customers.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/ui/language.h"
#include "game/level/customers/guest_manager.h"

namespace game {
namespace {

constexpr int extraSeconds = 30;
constexpr int extraGuests = 3;

/// The texts of one offer.
struct Offer {
    std::string_view chinese;
    std::string_view english;
    std::string_view statistic;
};

// Indexed by the value of Relive, as is spx_propIconList, so the entries must keep the order of
// that enumeration.
constexpr std::array<Offer, 2> offers{{
    {"加 30 秒？", "Add 30 seconds?", "激励性广告点击添加时间"},
    {"加 3 个顾客？", "Add 3 customers?", "激励性广告点击添加客人"},
}};

} // namespace

void GameHUD::describeRelive(Schema& schema) {
    relive_.describe(schema);
    schema.handler("OnClick_PlayerVideoAddGuests", this, &GameHUD::OnClick_PlayerVideoAddGuests);
    schema.handler("OnClick_noLookVideo", this, &GameHUD::OnClick_noLookVideo);
}

// The flag is set by the first call even if that call then offers nothing, so later calls return
// at once while it stays set. A level that already has a star gets no offer.
void GameHUD::showADVideo(Relive type) {
    if (std::exchange(lookVideoState, true))
        return;
    if (!KVPlatform::getSwichState(RemoteSwitch::rewardedVideos) || !KVPlatform::HasRewardAd(ADPlatform::PAGE_RELIVE) ||
        starEndNum > 0)
        return;

    showLoseType = type;
    const auto index = static_cast<std::size_t>(type);
    relive_.i_propIcon->setSprite(relive_.spx_propIconList.at(index));
    relive_.t_videoInfor->setText(localized(offers.at(index).chinese, offers.at(index).english));
    relive_.p_showVideo->show();
    // Holds the level while the player decides; answerOffer lets it go on.
    isPauseGame = true;
}

// Records the click, not a finished video. The reward is given in finishVideoAddGuests.
void GameHUD::OnClick_PlayerVideoAddGuests() {
    KVPlatform::StatisticsCustomEvent(offers.at(static_cast<std::size_t>(showLoseType)).statistic);
    KVPlatform::watchVideo(ADPlatform::PAGE_RELIVE, this, &GameHUD::finishVideoAddGuests);
}

// Takes back the end of the level, then gives what showLoseType promised. That value was stored by
// showADVideo and must not change while the video runs.
void GameHUD::finishVideoAddGuests() {
    answerOffer();
    isEnd = false;
    if (showLoseType == Relive::moreGuests) {
        GuestManager::instance->addGuestsNum(extraGuests);
        GuestManager::instance->setGuestNumUI();
    } else {
        ts += extraSeconds;
        showClock();
        // Extra time also ends the last-seconds state, so the flag, the alert and the music speed
        // are all reset together.
        allMostEnd = false;
        setAlert(false);
        MusicControl::setMusicSpeed(1);
    }
}

// Refusing makes the end final: isEnd is set, and a challenge counts as not won.
void GameHUD::OnClick_noLookVideo() {
    answerOffer();
    isEnd = true;
    isActivityWin = false;
}

void GameHUD::answerOffer() {
    MusicControl::playSound(SoundName::ui_click);
    withdrawOffer();
    // A video takes the focus, which opens the pause panel; the level then waits for that to be closed.
    isPauseGame = pause_.p_pause->active();
}

// Unhooks the callback along with hiding the panel, so that a video finishing later no longer
// reaches finishVideoAddGuests through this event.
void GameHUD::withdrawOffer() {
    relive_.p_showVideo->hide();
    KVPlatform::FinishWatchVideo.remove(this, &GameHUD::finishVideoAddGuests);
}

} // namespace game
