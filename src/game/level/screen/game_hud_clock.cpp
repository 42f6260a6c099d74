// The level's countdown, up to closing time.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int alertSeconds = 20;
constexpr float alertMusicSpeed = 2;
constexpr Color alertColor{1, 0, 0, 1};
constexpr float alertScale = 1.2F;

/// The time for the last coins to be counted when the level is over early.
constexpr float collectSeconds = 0.5F;
/// The time for the customers to leave.
constexpr float closingSeconds = 2;

} // namespace

Routine GameHUD::cutTime() {
    while (true) {
        while (isPauseGame)
            co_await endOfFrame();
        if (isEnd) {
            collectCoinBags();
            co_await seconds(collectSeconds);
            break;
        }
        co_await seconds(1);
        // An offer that came up during that second holds the clock too.
        if (!isPauseGame && tick())
            break;
    }
    startRoutine(closeRestaurant());
}

bool GameHUD::tick() {
    if (PropManager::isChosen(Booster::clockStop))
        return false;
    if (lessons::running())
        return ts == 0;

    ts = std::max(ts - 1, 0);
    showClock();
    if (ts == 0 && !lookVideoState && starEndNum == 0) {
        showADVideo(Relive::moreTime);
        return false;
    }
    if (ts <= alertSeconds)
        warnOfClosing();
    return ts == 0;
}

void GameHUD::showClock() {
    bar_.t_cutTime->setText(minutesSeconds(TimeSpan::fromSeconds(ts)));
    bar_.i_timeProgress->setFill(static_cast<float>(ts) / static_cast<float>(GameManager::instance->data_openTime));
}

void GameHUD::warnOfClosing() {
    if (!std::exchange(allMostEnd, true)) {
        MusicControl::setMusicSpeed(alertMusicSpeed);
        setAlert(true);
    }
    Label& clock = *bar_.t_cutTime;
    Tween::killAll(clock.object());
    clock.setColor(alertColor);
    clock.object().setScale(alertScale);
    Tween::color(clock, Color::white(), 1);
    Tween::scale(clock.object(), 1, 1);
    MusicControl::playSound(SoundName::ui_lastCutTime);
}

void GameHUD::setAlert(bool isShow) {
    bar_.i_alert->setActive(isShow);
    bar_.mask_alert->setActive(isShow);
}

Routine GameHUD::closeRestaurant() {
    co_await endOfFrame();
    withdrawOffer(); // still up if a pause panel was closed over it
    MusicControl::playSound(SoundName::lev_time_up);
    MusicControl::setMusicSpeed(1);
    GuestManager::instance->guestsGoOut();
    co_await seconds(closingSeconds);
    setAlert(false);
    startRoutine(showEnd());
}

} // namespace game
