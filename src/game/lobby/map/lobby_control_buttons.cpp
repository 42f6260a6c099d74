// The achievements and settings panels, the host's pages and icon advert, and the debug buttons.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/build_switches.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/goals/achievement_control.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"

namespace game {
namespace {

constexpr int adIconPixels = 120;

} // namespace

// Each string is a key handed to the schema separately from the C++ name beside it, so renaming a
// member does not rename its key. A new button needs a field entry to be reached from code and a
// handler entry for its tap.
void LobbyControl::describeButtons(Schema& schema) {
    schema.field("p_p_achievement", p_p_achievement);
    schema.field("pb_Achievement", pb_Achievement);
    schema.field("sv_taskAchievement", sv_taskAchievement);
    schema.field("i_achievementMark", i_achievementMark);
    schema.field("p_setting", p_setting);
    schema.field("b_5star", b_5star);
    schema.field("m_hongbao", m_hongbao);
    schema.field("b_jifenqiang", b_jifenqiang);
    schema.field("b_moreGame", b_moreGame);
    schema.field("adIconTrans", adIconTrans);
    schema.field("debug_lvup", debug_lvup);
    schema.field("debug_unlockLevel", debug_unlockLevel);
    schema.handler("showAchievement", this, &LobbyControl::showAchievement);
    schema.handler("closeAchievement", this, &LobbyControl::closeAchievement);
    schema.handler("showSetting", this, &LobbyControl::showSetting);
    schema.handler("closeSetting", this, &LobbyControl::closeSetting);
    schema.handler("show5Star", this, &LobbyControl::show5Star);
    schema.handler("showOffer", this, &LobbyControl::showOffer);
    schema.handler("showMoreGame", this, &LobbyControl::showMoreGame);
    schema.handler("onClick_hongbao", this, &LobbyControl::onClick_hongbao);
    schema.handler("showAwheel", this, &LobbyControl::showAwheel);
    schema.handler("onClick_Option", this, &LobbyControl::onClick_Option);
    schema.handler("onClick_OptionBack", this, &LobbyControl::onClick_OptionBack);
    schema.handler("onClick_GamePlay", this, &LobbyControl::onClick_GamePlay);
    schema.handler("debug_lvUp", this, &LobbyControl::debug_lvUp);
    schema.handler("debug_unlockAllLevel", this, &LobbyControl::debug_unlockAllLevel);
}

void LobbyControl::initButtons() {
    // Both debug buttons follow the one build switch, so the handlers at the end of this section
    // have no button on screen in an ordinary build.
    debug_lvup->setActive(BuildSwitches::isDebug);
    debug_unlockLevel->setActive(BuildSwitches::isDebug);
    // These two depend on what the host offers when the lobby is set up. Their handlers ask the
    // host again before they open anything.
    b_jifenqiang->setActive(KVPlatform::HasOffer());
    b_moreGame->setActive(KVPlatform::HasMore());
}

// Builds one row for each entry of the achievement table, then follows the progress event. The
// direct call at the end is needed because the event reports later changes, while the mark must be
// right from the start.
void LobbyControl::initAchievements() {
    for (const auto& achievement : TaskShop::taskAchievementData)
        pb_Achievement.create<AchievementControl>(*sv_taskAchievement).setData(achievement);
    TaskShop::updateTaskProgress.add(this, &LobbyControl::estimateAchievementState);
    estimateAchievementState();
}

void LobbyControl::estimateAchievementState() {
    i_achievementMark->setActive(TaskShop::isMarkAchievementButton());
}

// The shared way in for the panels: the caller names the method that closes its panel, and the
// window hub gets it together with the panel. The host's icon is taken down here, so each closing
// method has to end with showAdIcon to bring it back.
void LobbyControl::openPanel(Object& panel, void (LobbyControl::*close)()) {
    MusicControl::playSound(SoundName::ui_click);
    panel.show();
    InterfaceHub::pushWindow(panel, this, close);
    KVPlatform::HideIcon();
}

void LobbyControl::showAchievement() {
    // Puts the list back at its origin, so that the panel does not open where the player last
    // scrolled to.
    sv_taskAchievement->setPosition({});
    openPanel(*p_p_achievement, &LobbyControl::closeAchievement);
}

void LobbyControl::closeAchievement() {
    MusicControl::playSound(SoundName::ui_clickClose);
    // The panel must be hidden before showAdIcon runs, because that method counts an active
    // achievement panel as covering the icon and would return without showing it.
    p_p_achievement->hide();
    showAdIcon();
}

void LobbyControl::showSetting() {
    openPanel(*p_setting, &LobbyControl::closeSetting);
}

void LobbyControl::closeSetting() {
    MusicControl::playSound(SoundName::ui_click);
    // Hidden first for the same reason as the achievement panel: showAdIcon tests whether
    // p_setting is active.
    p_setting->hide();
    showAdIcon();
}

// Callers may ask for the icon whenever something closes; the conditions here decide whether it
// appears. When they fail the method just returns and does not take down an icon that is already
// up, which is why whatever covers the map calls HideIcon itself.
void LobbyControl::showAdIcon() {
    // A new panel that lies over the icon's place belongs in this list, or closing another panel
    // beneath it would bring the icon up in front.
    const bool covered = !object().shown() || MarketPanels::instance->MarktingCanvas->active() ||
                         p_p_achievement->active() || p_setting->active() || p_buyShop->active();
    if (!FrameworkInit::isAdMode || covered || lessons::running() || !KVPlatform::HasIcon())
        return;
    const Vec2 centre = FrameworkInit::toHostPixels(adIconTrans->worldPosition());
    // The host takes the corner of the square, not its centre, so half the side comes off each
    // coordinate. A centre at 500, 300 gives 440, 240 with a side of 120.
    KVPlatform::ShowIcon(adIconPixels, adIconPixels, static_cast<int>(centre.x) - adIconPixels / 2,
                         static_cast<int>(centre.y) - adIconPixels / 2);
}

void LobbyControl::show5Star() {
    TipsManager::instance->clickPingjia();
    // The button goes as soon as it is tapped, without waiting to learn what the player did next.
    b_5star->hide();
}

void LobbyControl::showOffer() {
    Log::info("showOffer!");
    // Checked before the event is sent, so that a tap which opens nothing is not counted.
    // showMoreGame keeps the same order.
    if (!KVPlatform::HasOffer())
        return;
    KVPlatform::StatisticsCustomEvent("积分墙点击");
    KVPlatform::ShowOffer();
}

void LobbyControl::showMoreGame() {
    Log::info("showMoreGame!");
    if (!KVPlatform::HasMore())
        return;
    KVPlatform::StatisticsCustomEvent("更多游戏点击");
    KVPlatform::ShowMore();
}

void LobbyControl::onClick_hongbao() {
    KVPlatform::openWeChat();
}

void LobbyControl::showAwheel() {
    LoadLevel::loadSceneAdd(LoadLevel::nameOf(LoadLevel::SceneName::Awheel));
}

void LobbyControl::onClick_Option() {
    MusicControl::playSound(SoundName::ui_click);
    KVPlatform::HideIcon();
}

void LobbyControl::onClick_OptionBack() {
    MusicControl::playSound(SoundName::ui_clickClose);
    showAdIcon();
}

void LobbyControl::onClick_GamePlay() {
    MusicControl::playSound(SoundName::ui_click);
    // The chapter is the one that the last accepted tap on the map stored in
    // onClick_ShowShopInfor.
    LoadLevel::loadNewScene(LoadLevel::levelSceneOf(GameBean::select_chapter));
    KVPlatform::HideIcon();
}

void LobbyControl::debug_lvUp() {
    GameBean::addPlayerExp(GameData::playerlvData.getNextLvExp(), true);
}

void LobbyControl::debug_unlockAllLevel() {
    MusicControl::playSound(SoundName::ui_click);
    // Goes through every restaurant's saved state, released or not. One that is not released still
    // looks closed on the map, because isInBusiness asks for the release switch as well.
    for (ShopBean& shop : GameBean::shopBeans) {
        shop.setShopState(ShopState::open);
        shop.setLevelAll3Star();
    }
}

} // namespace game
