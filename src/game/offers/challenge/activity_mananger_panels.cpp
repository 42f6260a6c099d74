// The challenge panel with the day's path and reward, and the panel from which a level starts.

#include "game/offers/challenge/activity_mananger.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/grant_rewards.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/language.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/screen/challenge_path.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/offers/market/market_control.h"

namespace game {
namespace {

// The day's restaurant goes in place of the x, by its Chinese name in both languages, as the rest of the line is.
constexpr std::string_view shopName = "本次挑战店铺：x";

} // namespace

void ActivityMananger::describe(Schema& schema) {
    schema.field("p_activity", p_activity);
    schema.field("t_shopName", t_shopName);
    schema.field("t_time", t_time);
    schema.field("path", path);
    schema.field("trans_pointShop", trans_pointShop);
    schema.field("pb_shopList", pb_shopList);
    schema.field("b_start", b_start);
    schema.field("b_getAwarde", b_getAwarde);
    schema.field("view_claimed", view_claimed);
    schema.field("p_activityLevelInfor", p_activityLevelInfor);
    schema.field("t_levelName", t_levelName);
    schema.field("t_targetValue", t_targetValue);
    schema.field("t_targetTips", t_targetTips);
    schema.field("b_start_debug", b_start_debug);
    schema.option("debug_chapter", debug_chapter);
    schema.option("debug_level", debug_level);
    schema.handler("closeActivity", this, &ActivityMananger::closeActivity);
    schema.handler("showActivityLevelInfor", this, &ActivityMananger::showActivityLevelInfor);
    schema.handler("closeActivityLevelInfor", this, &ActivityMananger::closeActivityLevelInfor);
    schema.handler("startGame", this, &ActivityMananger::startGame);
    schema.handler("debugStartGame", this, &ActivityMananger::debugStartGame);
    schema.handler("getAwarde", this, &ActivityMananger::getAwarde);
}

// The panels are hidden directly instead of through their close methods, which would play a sound.
void ActivityMananger::init() {
    b_start_debug->setActive(FrameworkInit::isDebug);
    p_activity->hide();
    p_activityLevelInfor->hide();
}

// The restaurant number picks both the name and the preview, so shopDataList and pb_shopList must
// be in the same order; a number outside either list throws.
void ActivityMananger::showActivity() {
    MusicControl::playSound(SoundName::ui_click);
    p_activity->show();
    std::string title(shopName);
    // The x is a single ASCII byte, which never occurs inside a Chinese character in UTF-8, so
    // replacing one byte at the place found leaves the rest of the text whole.
    title.replace(title.find('x'), 1, GameData::shopDataList.at(progress_chapter).name.front());
    t_shopName->setText(title);
    showTimeLeft();
    path->show(progress_level);
    // Starts from an empty holder, so that a preview left there does not stand behind the new one.
    FrameworkInit::cleanChilds(*trans_pointShop);
    Template::load(pb_shopList.at(progress_chapter)).create(*trans_pointShop);
    showAwardeState();
    InterfaceHub::pushWindow(p_activity, this, &ActivityMananger::closeActivity);
}

// Called every second by the countdown routine, and once on opening so that the panel does not
// appear with an old time.
void ActivityMananger::showTimeLeft() {
    t_time->setText(hoursAndMinutesInWords(activityTime));
}

// One state decides all three objects, so at most one of them is visible; call this after each
// change of the state.
void ActivityMananger::showAwardeState() {
    b_start->setActive(getAwardeState() == AwardState::playing);
    b_getAwarde->setActive(getAwardeState() == AwardState::claimable);
    view_claimed->setActive(getAwardeState() == AwardState::claimed);
}

// Silent once the event is over, when it is the clock and not the player that closes the panel.
// Removing the preview lets go of what showActivity created.
void ActivityMananger::closeActivity() {
    if (isOpenActivity != EventState::over)
        MusicControl::playSound(SoundName::ui_clickClose);
    FrameworkInit::cleanChilds(*trans_pointShop);
    p_activity->hide();
}

void ActivityMananger::getAwarde() {
    MusicControl::playSound(SoundName::ui_click);
    // The claim is recorded and saved before the reward is granted, so an interruption in between
    // does not leave the reward open to a second claim.
    setAwardeState(AwardState::claimed);
    // The exchange returns the old value, so only the first claim since the flag was cleared sends
    // the event.
    if (!std::exchange(isGetAwarde, true))
        KVPlatform::StatisticsCustomEvent("dw_getawarde");
    saveActivityData();
    const RewardList& rewards = dayRewards.at(progress_chapter);
    grantRewards(rewards);
    GetResControl::instance->setDate(rewards);
    showAwardeState();
}

void ActivityMananger::showActivityLevelInfor() {
    isPlayActivityMode = true;
    // progress_level counts from 0, so the first level is shown as Level 1.
    t_levelName->setText(fillIn(localized("第 x 关", "Level x"), "x", progress_level + 1));
    t_targetValue->setText(std::string("目标：") + std::to_string(levelData.targetGolds.at(currentRow())));
    // With no special rule the label is hidden and ruleText is not asked for a text.
    const int rule = levelData.targetType.at(currentRow());
    const bool hasRule = static_cast<ChallengeRule>(rule) != ChallengeRule::none;
    t_targetTips->object().setActive(hasRule);
    if (hasRule)
        t_targetTips->setText(ruleText(rule));
    MusicControl::playSound(SoundName::ui_click);
    // Boosters picked on an earlier visit to this panel must not carry over to this level.
    PropManager::selectPropList = {};
    p_activityLevelInfor->show();
    // The window gets the wrapper because the close method takes an argument; closing this way
    // counts as pressing the close button.
    InterfaceHub::pushWindow(p_activityLevelInfor, this, &ActivityMananger::dismissLevelInfor);
}

// With true, the player closed the panel: a sound plays and the mode ends. With false, the day ran
// out: on a level screen the mode ends and the lobby is loaded, in the lobby the mode just ends,
// and if isInGame is set but there is no level screen yet the mode is kept.
void ActivityMananger::closeActivityLevelInfor(bool isButton) {
    p_activityLevelInfor->hide();
    // The challenge mode may only outlast the panel over a level, whose own exits end it.
    if (isButton || gameHudState || !InterfaceHub::isInGame)
        isPlayActivityMode = false;
    if (isButton) {
        MusicControl::playSound(SoundName::ui_clickClose);
    } else if (gameHudState) {
        // The level may be paused with a time scale of 0, which would otherwise carry over into
        // the lobby.
        Time::setScale(1);
        LoadLevel::loadLobby();
    }
}

// The level panel opens over the challenge panel without hiding it, so both can be open; the upper
// one goes first.
void ActivityMananger::closePanels() {
    if (p_activityLevelInfor->shown())
        closeActivityLevelInfor(true);
    if (p_activity->shown())
        closeActivity();
}

// The panels are hidden directly here: closeActivityLevelInfor would end the challenge mode, and
// the level would then not start as a challenge.
void ActivityMananger::startGame() {
    MarketControl::instance->p_ui->hide();
    MusicControl::playSound(SoundName::ui_click);
    // Must be set before the load, which goes by the selection.
    GameBean::select_chapter = progress_chapter;
    LoadLevel::loadSelectedLevel();
    p_activity->hide();
    p_activityLevelInfor->hide();
    challenge_time = DateTime::now();
    FrameworkInit::cleanChilds(*trans_pointShop);
}

// Replaces the progress in memory with the chosen restaurant and level, both counted from 0, and
// does not save it here.
void ActivityMananger::debugStartGame() {
    progress_chapter = debug_chapter;
    progress_level = debug_level;
    GameBean::select_level = debug_level;
    startGame();
}

} // namespace game
