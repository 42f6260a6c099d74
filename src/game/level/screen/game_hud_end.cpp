// The level's end and the panel that shows its result.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/language.h"
#include "game/foundation/ui/my_tools.h"
#include "game/level/context/game_manager.h"
#include "game/level/screen/level_records.h"

namespace game {
namespace {

constexpr std::string_view str_compelete_cn = "关卡 x 完成";
constexpr std::string_view str_compelete_en = "Level x Complete";
constexpr std::string_view str_fail_cn = "关卡 x 失败";
constexpr std::string_view str_fail_en = "Level x Failed";

constexpr float countSeconds = 1;
/// Each line of the result starts to count this long after the one above.
constexpr float lineDelay = 0.3F;

void countUp(Label& label, int line, int value, const std::string& suffix = {}) {
    label.setText("0" + suffix);
    MyTools::GlideTextNumberDelay_StrRight(label, 0, value, countSeconds, lineDelay * static_cast<float>(line), suffix,
                                           Ease::outExpo);
}

} // namespace

void GameHUD::describeEnd(Schema& schema) {
    end_.describe(schema);
    schema.option("waitEndTime", waitEndTime);
}

// Only sets flags. `cutTime` sees `isEnd` on its next round, once no pause holds it, and closes
// the restaurant, which leads to `showEnd`.
void GameHUD::endActivity() {
    isEnd = true;
    isActivityWin = false;
}

Routine GameHUD::showEnd() {
    // When the clock has simply run out, `cutTime` gets here without having set this.
    isEnd = true;
    puaseGame.raise();
    pause_.view_debug->hide();
    // The result is fixed now, before the wait below, during which the stars may still change.
    isWin = starEndNum > 0;
    useUpBoosters();
    // A challenge has its own panel. It skips the wait, `countTowardsRating` and the records that
    // `showEndPanel` makes, but `useUpBoosters` above runs for both modes.
    if (ChallengeState::isPlayActivityMode) {
        endChallenge();
        co_return;
    }

    if (isWin) {
        end_.eff_piaodai->play();
        MusicControl::playSound(SoundName::lev_win2);
    }
    countTowardsRating();
    co_await seconds(waitEndTime);
    showEndPanel();
}

// Only ever turns `isActivityWin` to false, so a rule broken earlier in the level stays broken.
// One star with two unserved guests still wins under most rules, but loses if the rule asks for
// everyone to be served.
void GameHUD::endChallenge() {
    const bool mustServeAll =
        GameManager::hasRule(ChallengeRule::everyoneSatisfied) || GameManager::hasRule(ChallengeRule::servedByClosing);
    if (!isWin || (mustServeAll && GameManager::instance->unservedGuests() > 0))
        isActivityWin = false;

    if (isActivityWin)
        MusicControl::playSound(SoundName::lev_win2);
    MusicControl::playSound(isActivityWin ? SoundName::lev_win : SoundName::lev_fail);
    showActivityEnd();
}

// The stars are corrected first because the records and the star animation both read them.
void GameHUD::showEndPanel() {
    // A fee paid since the level was won cannot take its last star.
    if (isWin)
        starEndNum = std::max(starEndNum, 1);
    end_.p_end->show();
    showShareIcon();
    MusicControl::stopMusic();
    countUpResult();

    const std::string title =
        isWin ? localized(str_compelete_cn, str_compelete_en) : localized(str_fail_cn, str_fail_en);
    // `select_level` counts from 0, so index 4 gives "Level 5 Complete".
    end_.t_complete->setText(fillIn(title, "x", GameBean::select_level + 1));
    end_.i_end_title->setSprite(isWin ? end_.spx_end_title_complete : end_.spx_end_title_fail);
    recordResult({.isWin = isWin,
                  .stars = starEndNum,
                  .takings = takings(),
                  .tips = tipGolds,
                  .failPercent = failPercent,
                  .isBurned = isBurned,
                  .isLoseAGuest = isLoseAGuest});
    if (isWin)
        showWin();
    else
        showLoss();
}

void GameHUD::countUpResult() {
    countUp(*end_.t_shouyi, 0, earnGolds);
    countUp(*end_.t_xiaofei, 1, tipGolds);
    countUp(*end_.t_exp, 2, exp);
    countUp(*end_.t_guestes, 3, GameManager::guestCount, fmt::format("/{}", GameManager::instance->data_guestMaxNum));
    countUp(*end_.t_allEarnings, 4, takings());
}

void GameHUD::showWin() {
    // Ahead of the animation, so that closing the game during it loses nothing.
    showAwardsBox();
    end_.view_win->show();
    for (Animator* trumpet : {end_.osso_laba_left.get(), end_.osso_laba_right.get()}) {
        trumpet->object().show();
        trumpet->play("start", false);
        // Queued behind the opening clip, so the trumpets go on with "idle" when "start" is over.
        trumpet->queue("idle", true);
    }
    Animator& starRow = *end_.osso_star;
    starRow.object().show();
    // Both listeners are added before the clip starts, so none of its events is missed.
    // `onStarsShown` is what brings up the buttons after a win.
    starRow.event.add(this, &GameHUD::onStarsEvent);
    starRow.completed.add(this, &GameHUD::onStarsShown);
    // `showEndPanel` has made sure of at least one star, so "star0" is never asked for here.
    starRow.play(fmt::format("star{}", starEndNum), false);
    MusicControl::playSound(SoundName::lev_win);
}

void GameHUD::showLoss() {
    end_.view_fail->show();
    end_.b_getFreeGems->hide();
    // No star animation runs after a loss, so the buttons come at once.
    end_.view_endButton->show();
    MusicControl::playSound(SoundName::lev_fail);
}

void GameHUD::onStarsEvent(const std::string& name) {
    // The clip itself times the sounds: an event whose name begins with "sound" plays one, and
    // other events are ignored.
    if (name.starts_with("sound"))
        MusicControl::playSound(SoundName::lev_star);
}

void GameHUD::onStarsShown(const std::string& /*clip*/) {
    end_.view_endButton->show();
}

void GameHUD::showAwardsBox() {
    recordStars(starEndNum);
}

} // namespace game
