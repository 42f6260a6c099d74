// The level screen's opening, and its display of the player's experience.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/context/kitchen.h"

namespace game {
namespace {

const Registered<GameHUD> registered{"GameHUD"};

// The opacity to which the banner's backdrop fades in.
constexpr float bannerDim = 0.6666F;
constexpr float dimSeconds = 0.5F;
constexpr float bannerSoundDelay = 0.2F;
constexpr float bannerMoveSeconds = 1;
constexpr float bannerStaySeconds = 2;
constexpr float levelUpEffectSeconds = 2;

} // namespace

void GameHUD::describe(Schema& schema) {
    bar_.describe(schema);
    banner_.describe(schema);
    describePause(schema);
    describeRelive(schema);
    describeEnd(schema);
    describeExits(schema);
    describeChallenge(schema);
}

void GameHUD::wake() {
    instance = this;
    SdkContorl::shareRewarded.add(this, &GameHUD::showShareIcon);
    // The two events are static and outlive a screen, so listeners left from an earlier level are
    // dropped here. A listener added before this point is lost as well.
    puaseGame.clear();
    resumeGame.clear();
}

void GameHUD::start() {
    MusicControl::stopMusic();
    MusicControl::playMusic(shopMusic(GameBean::select_chapter));
    InterfaceHub::isInGame = true;
    InterfaceHub::updateHUD.add(this, &GameHUD::updateHUD);
    InterfaceHub::updateLevelUpEff.add(this, &GameHUD::updateLevelUp_Eff);
    // The events only report later changes, so the bar is filled once by hand.
    updateHUD();

    // Must come before `showClock`, which draws `ts` as a share of `data_openTime`: 45 of 180
    // seconds fill a quarter of the bar.
    ts = GameManager::instance->data_openTime;
    showClock();
    bar_.t_golds->setNumber(0);
    bar_.t_lastPeopleNum->setNumber(GameManager::instance->data_guestMaxNum);
    if (ChallengeState::isPlayActivityMode)
        showChallengeRule();
    showBoosters();
    initDebug();
    showTagert();
    // `showTagert` has already set `isPauseGame`, so the countdown waits in its pause loop until
    // the banner is gone. Started before it, the clock could begin to count behind the banner.
    startRoutine(cutTime());
}

void GameHUD::onDestroy() {
    InterfaceHub::isInGame = false;
    // The time scale is global and outlives this screen. If the level is left while it is paused,
    // a scale of 0 would freeze whatever is loaded next.
    if (isPauseGame)
        Time::setScale(1);
}

void GameHUD::showChallengeRule() {
    pause_.b_retry->setInteractable(false);
    pause_.b_retry->object().setGrey(true);
    // Without a rule there is no text to show, but retrying from the pause panel stays disabled in
    // the challenge mode.
    if (GameManager::gameType == ChallengeRule::none)
        return;
    const std::string text = ChallengeState::ruleText(static_cast<int>(GameManager::gameType));
    // Takes what follows the last line break, or the whole text if there is none:
    // "Challenge\nserve everyone" gives "Serve everyone". Only the letters a to z are raised, so a
    // Chinese line stays as it is.
    std::string line(split(text, '\n').back());
    // The second line goes on alone, so it begins as a sentence does.
    if (!line.empty() && line.front() >= 'a' && line.front() <= 'z')
        line.front() = static_cast<char>(line.front() - 'a' + 'A');
    banner_.t_targetTips->setText(line);
    banner_.t_targetTips->object().parent()->show();
}

void GameHUD::showBoosters() {
    // The effects and the chosen boosters are matched by index, so `selectPropList` needs at least
    // as many entries as `itemEffList`.
    for (std::size_t booster = 0; booster < bar_.itemEffList.size(); ++booster)
        bar_.itemEffList.at(booster)->setActive(PropManager::selectPropList.at(booster));
    bar_.eff_time->setActive(PropManager::isChosen(Booster::clockStop));
}

// Holds the level while the target is shown. Each stage starts the next: the banner moves in for 1
// second, `waitTagert` leaves it for 2 and moves it out in 1, and `closeTagert` lets the level go
// on. If one of these links is cut, the level stays paused.
void GameHUD::showTagert() {
    isPauseGame = true;
    puaseGame.raise();
    banner_.p_tagert->object().show();
    Tween::fade(*banner_.p_tagert, bannerDim, dimSeconds);
    banner_.t_tagertValue->setNumber(GameManager::instance->data_targetGolds);
    banner_.i_tagertBack->setPosition({0, banner_.pos_tagertBackY});
    startRoutine(playTargetSound());
    Tween::move(*banner_.i_tagertBack, {}, bannerMoveSeconds).ease(Ease::outBack).onComplete(this, [this] {
        startRoutine(waitTagert());
    });
}

Routine GameHUD::playTargetSound() {
    co_await seconds(bannerSoundDelay);
    MusicControl::playSound(SoundName::lev_target);
}

Routine GameHUD::waitTagert() {
    co_await seconds(bannerStaySeconds);
    Tween::fade(*banner_.p_tagert, 0, bannerMoveSeconds);
    Tween::move(*banner_.i_tagertBack, {0, banner_.pos_tagertBackY}, bannerMoveSeconds)
        .ease(Ease::inBack)
        .onComplete(this, [this] { closeTagert(); });
}

void GameHUD::closeTagert() {
    isPauseGame = false;
    banner_.p_tagert->object().hide();
    resumeGame.raise();

    // Raised only once the level goes on again. The answer is handed to the kitchen's guide
    // camera, unless a lesson rule keeps the camera for itself.
    const bool hasLesson = lessons::raise(Cue::playBegins);
    if (Kitchen::current && !lessons::holds(LessonRule::ownsCamera))
        Kitchen::current->showGuideCamera(hasLesson);
}

void GameHUD::updateHUD() {
    const int needed = GameData::playerlvData.getNextLvExp();
    bar_.t_exp_xp->setText(fmt::format("{}/{}", GameBean::playerExp, needed));
    // Both numbers are cast because a division of integers would drop the fraction: 30 of 120 must
    // fill 0.25 of the line, not 0.
    bar_.i_expLine->setFill(static_cast<float>(GameBean::playerExp) / static_cast<float>(needed));
    // `playerLv` counts from 0, the label from 1.
    bar_.t_lv->setNumber(GameBean::playerLv + 1);
}

void GameHUD::updateLevelUp_Eff() {
    // Hidden first, so that an effect still on the screen starts over.
    bar_.eff_levelup->hide();
    bar_.eff_levelup->show();
    startRoutine(closeLevelUpEff());
}

Routine GameHUD::closeLevelUpEff() {
    co_await seconds(levelUpEffectSeconds);
    bar_.eff_levelup->hide();
}

} // namespace game
