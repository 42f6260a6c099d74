// The buttons of the holiday events, whose times the events keep on the game clock.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/level/context/sprint_progress.h"
#include "game/lobby/holiday/challenge_entry.h"
#include "game/lobby/holiday/holiday_packs.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"

namespace game {

void LobbyControl::describeHoliday(Schema& schema) {
    schema.field("b_tiaozhan_sdj", b_tiaozhan_sdj);
    schema.field("t_tiaozhan_sdj", t_tiaozhan_sdj);
    schema.field("b_qiandao_sdj", b_qiandao_sdj);
    schema.field("t_qiandao_time_sdj", t_qiandao_time_sdj);
    schema.field("b_libao_sdj", b_libao_sdj);
    schema.field("t_libao_time_sdj", t_libao_time_sdj);
    schema.field("b_chongci_sdj", b_chongci_sdj);
    schema.field("t_chongci_time_sdj", t_chongci_time_sdj);
    schema.field("b_wsj_libao", b_wsj_libao);
    schema.field("b_childrenDay_libao", b_childrenDay_libao);
    schema.field("t_childrenDay_libao", t_childrenDay_libao);
    schema.handler("showActivity", this, &LobbyControl::showActivity);
    schema.handler("showSdjSign", this, &LobbyControl::showSdjSign);
    schema.handler("showSdjLibao", this, &LobbyControl::showSdjLibao);
    schema.handler("showChildrenDay", this, &LobbyControl::showChildrenDay);
    schema.handler("showWsjLibao", this, &LobbyControl::showWsjLibao);
    schema.handler("showChongci", this, &LobbyControl::showChongci);
}

// Works out again which event buttons are visible. It also runs from updateShopUpgradeState, so it
// must stay fit for repeated calls: it sets each button from the current state and keeps nothing
// between calls.
void LobbyControl::initSdjButton() {
    // One state governs both the sign-in and the challenge button, so these two appear and go
    // together.
    const bool isHoliday = ChallengeState::isOpenActivity == EventState::open;
    // The instance is tested first because there may be no pack object, and then the flag could
    // not be read. In that case the button is hidden.
    b_childrenDay_libao->setActive(ChildrensDayPack::instance && ChildrensDayPack::instance->canShowPackage);
    b_chongci_sdj->hide();
    // Depends on the purchase alone: the button stays until the pack is bought, and no time is
    // looked at here.
    b_wsj_libao->setActive(!GameBean::isBuyWSJLibao);
    b_qiandao_sdj->setActive(isHoliday);
    b_tiaozhan_sdj->setActive(isHoliday);
    b_libao_sdj->setActive(HolidayPackState::isOnOffer());
}

// Copies the remaining times into the labels and counts nothing down itself. The labels are
// written whether or not their buttons are visible, so a button that appears later already has a
// time on it. The times are in hours and minutes, without seconds.
void LobbyControl::cutActivityTime() {
    t_chongci_time_sdj->setText(hoursMinutes(SprintProgress::activityTime));
    t_qiandao_time_sdj->setText(hoursMinutes(ChallengeState::activityEndTime));
    t_libao_time_sdj->setText(hoursMinutes(ChallengeState::activityLibaoEndTime));
    t_tiaozhan_sdj->setText(hoursMinutes(ChallengeState::activityTime));
}

void LobbyControl::showActivity() {
    // Unlike the other handlers here, this one plays no click sound of its own before it opens the
    // entry.
    ChallengeEntry::instance->showActivity();
    KVPlatform::StatisticsCustomEvent("challenge_button_entry");
}

void LobbyControl::showSdjSign() {
    MusicControl::playSound(SoundName::ui_click);
    TipsManager::instance->showSignSdj();
}

void LobbyControl::showSdjLibao() {
    MusicControl::playSound(SoundName::ui_click);
    MarketPanels::instance->showSDJLibao();
}

void LobbyControl::showChildrenDay() {
    MusicControl::playSound(SoundName::ui_click);
    // The instance is used without a test. The handler relies on initSdjButton, which hides the
    // button while there is no pack.
    ChildrensDayPack::instance->showPackage();
}

void LobbyControl::showWsjLibao() {
    MusicControl::playSound(SoundName::ui_click);
    MarketPanels::instance->showWSJLibao();
}

void LobbyControl::showChongci() {
    MusicControl::playSound(SoundName::ui_click);
}

} // namespace game
