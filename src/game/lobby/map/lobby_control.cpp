/*
 * Brings the lobby up and sets the order in which its parts start. start() runs init() once, then
 * the music and the click routine; init() settles an overdue challenge day, prepares buttons, map
 * and packs, and leaves pop-ups and the advert to the end. resumeLobby() is the shorter way back,
 * without init().
 */
#include "game/lobby/map/lobby_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/holiday/challenge_entry.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"

#include <utility>

namespace game {
namespace {

const Registered<LobbyControl> registered{"LobbyControl"};

/// The food truck's level whose first star opens the lucky wheel.
constexpr int wheelLevel = 20;

void openWheelWhenEarned() {
    // Only a locked wheel is opened, so a later state is never set back.
    if (GameBean::isOpenGambling == WheelState::locked && GameBean::getShopBean(0).level_stars.at(wheelLevel) > 0)
        GameBean::isOpenGambling = WheelState::opened;
}

} // namespace

void LobbyControl::describe(Schema& schema) {
    describeMap(schema);
    describePurchase(schema);
    describeButtons(schema);
    describePacks(schema);
    describeHoliday(schema);
    describePiggy(schema);
}

void LobbyControl::onShow() {
    b_5star->setActive(!GameBean::isRateGame && KVPlatform::getSwichState(RemoteSwitch::rating));
    m_hongbao->setActive(KVPlatform::swichState(RemoteSwitch::miniProgram));
    updatePiggyUI();
}

void LobbyControl::start() {
    init();
    MusicControl::playMusic(MusicName::bg_lobby);
    startRoutine(initClick());
}

void LobbyControl::init() {
    // The flag is read and cleared in one step, so the waiting day is begun once.
    if (std::exchange(ChallengeState::isEndThisChapter, false))
        ChallengeEntry::instance->beginDayAfterLevel();
    initButtons();
    initSdjButton();
    MarketPanels::instance->p_ui->show();
    initAchievements();
    // Before the pop-ups and the advert, which stay away from a lesson.
    lessons::raise(Cue::townOpened);
    initMap();
    initPacks();
    InterfaceHub::updateHUD.add(this, &LobbyControl::updateShopUpgradeState);
    ChallengeState::updateActivityTime.add(this, &LobbyControl::cutActivityTime);
    // Called once directly, so that the times are drawn without waiting for the first event.
    cutActivityTime();
    openWheelWhenEarned();
    showFirstPopUps();
    // Comes after the pop-ups, since the advert stays away while something covers the map.
    showAdIcon();
}

void LobbyControl::showFirstPopUps() {
    if (!lessons::running())
        TipsManager::instance->showSign();
    // The flag is cleared only if the event is open; otherwise it stays set, and the panel can
    // still show itself on a later start.
    if (ChallengeState::isOpenActivity == EventState::open &&
        std::exchange(ChallengeState::isAutoShowActivityPanel, false))
        ChallengeEntry::instance->showActivity();
}

void LobbyControl::resumeLobby() {
    object().show();
    startCountdowns();
    showAdIcon();
}

} // namespace game
