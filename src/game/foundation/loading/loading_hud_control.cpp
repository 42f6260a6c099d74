/*
 * Runs the loading screen: it starts the next scene's load, holds back its activation, and counts
 * a percentage up to 100 before letting the scene in. `start` dresses the screen and begins the
 * load at once, while the `Loading` routine does the counting. On the title screen that routine
 * waits for the start button, though the load already goes on behind it. Static flags carry over
 * from one loading screen to the next and tell the first of a run from the rest.
 */
#include "game/foundation/loading/loading_hud_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/data/guest_data.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/language.h"

#include <utility>

namespace game {
namespace {

constexpr int complete = 100;
/// The progress at which a load that is held back stops.
constexpr float loadedProgress = 0.9F;
/// How often, in percent, a step is the last of its frame. The rest make the count uneven.
constexpr int pauseChance = 80;
constexpr float leadInSeconds = 0.1F;
constexpr float lingerSeconds = 0.5F;
constexpr Vec2 advertSize{1000, 392};

const Registered<LoadingHUDControl> registered{"LoadingHUDControl"};

} // namespace

void LoadingHUDControl::describe(Schema& schema) {
    schema.field("t_progress", t_progress);
    schema.field("t_tips", t_tips);
    schema.field("i_progress", i_progress);
    schema.field("osso_ren", osso_ren);
    schema.field("ads_pos", ads_pos);
    schema.field("t_deletInfor", t_deletInfor);
    schema.field("m_ossoZongzi", m_ossoZongzi);
    schema.field("m_ossoMirelo", m_ossoMirelo);
    schema.field("m_ossoStandard", m_ossoStandard);
    schema.field("m_Logo", m_Logo);
    schema.field("m_LogoSprite", m_LogoSprite);
    schema.field("m_back", m_back);
    schema.field("m_progressBack", m_progressBack);
    schema.field("m_NormalBar_F", normalLook.barFront);
    schema.field("m_NormalBar_B", normalLook.barBack);
    schema.field("m_NormalBG", normalLook.background);
    schema.field("m_ActivityBar_F", holidayLook.barFront);
    schema.field("m_ActivityBar_B", holidayLook.barBack);
    schema.field("m_ActivityBG", holidayLook.background);
    schema.field("btn_AgeLimit", btn_AgeLimit);
    schema.field("btn_GameStart", btn_GameStart);
    schema.field("trans_AgeLimitInfoPanel", trans_AgeLimitInfoPanel);
    schema.field("btn_AgeLimitClose", btn_AgeLimitClose);
}

void LoadingHUDControl::wake() {
    instance = this;
    // The button is captured by value because the loop variable is gone by the time a click
    // arrives.
    for (Button* button : {btn_AgeLimit.get(), btn_GameStart.get(), btn_AgeLimitClose.get()})
        button->clicked().add(this, [this, button] { OnBtnClick(button); });
}

void LoadingHUDControl::start() {
    showDeletionNotice();
    showLook();
    showProgress(0);
    async = LoadLevel::loadSceneAsync(LoadLevel::sceneName);
    // Keeps the new scene from replacing this screen until `Loading` has finished its count.
    async->allowActivation = false;
    // Only a load that brings the level's overlay needs guests, so other loads skip the reading
    // ahead.
    if (LoadLevel::addSceneName == LoadLevel::nameOf(LoadLevel::SceneName::GameHUD))
        GuestData::readAheadFor(GameBean::select_chapter, GameBean::select_level);
    showRandomTip();
    showNativeAdvert();
    // Set after the advert call, which tests it, so the first loading screen of a run shows no
    // advert.
    isShowNativeAds = true;

    // The exchange reads the flag and clears it in one step, so later loading screens go straight
    // to counting.
    const bool isTitle = std::exchange(FrameworkInit::FirstEnterGame, false);
    btn_AgeLimit->object().setActive(isTitle);
    showLoading(!isTitle);
}

void LoadingHUDControl::onDestroy() {
    KVPlatform::HideNative();
}

void LoadingHUDControl::OnBtnClick(const Button* sender) {
    MusicControl::playSound(sender == btn_AgeLimitClose ? SoundName::ui_clickClose : SoundName::ui_click);
    if (sender == btn_GameStart)
        showLoading(true);
    else
        trans_AgeLimitInfoPanel->setActive(sender == btn_AgeLimit);
}

void LoadingHUDControl::showDeletionNotice() {
    t_deletInfor->setText("注意：所有游戏内购买的内容保存在本地，删除游戏将无法恢复。");
    // The flag is false on the first screen, which shows the notice and sets it; later screens
    // read true and hide the notice.
    t_deletInfor->object().setActive(!std::exchange(isFirstInGame, true));
}

void LoadingHUDControl::showLook() {
    const bool holiday = ChallengeState::isOpenActivity == EventState::open;
    const bool edition = FrameworkInit::isTuvoVersion;
    const Look& look = holiday ? holidayLook : normalLook;
    i_progress->setSprite(look.barFront);
    m_progressBack->setSprite(look.barBack);
    m_back->setSprite(look.background);
    m_ossoZongzi->setActive(holiday);
    m_ossoMirelo->setActive(!holiday && edition);
    m_ossoStandard->setActive(!holiday && !edition);
    m_Logo->setSprite(m_LogoSprite[edition ? 0 : 1]);
}

void LoadingHUDControl::showRandomTip() {
    // One index picks from both lists, so they must stay paired and the English one must be no
    // shorter; `at` throws on an index past the end.
    const auto index = static_cast<std::size_t>(Random::range(0, static_cast<int>(GameData::tips_cn.size())));
    t_tips->setText(localized(GameData::tips_cn.at(index), GameData::tips_en.at(index)));
}

void LoadingHUDControl::showNativeAdvert() {
    if (!FrameworkInit::isAdMode || !KVPlatform::HasNative(ADPlatform::PAGE_LOADING) || !isShowNativeAds)
        return;
    osso_ren->hide();
    constexpr Vec2 topCentre{0.5F, 1};
    Object& logo = m_Logo->object();
    logo.setAnchors(topCentre, topCentre);
    logo.setPosition({0, logo.position().y});
    // The advert's size is scaled to the screen: scales of 0.5 turn 1000 by 392 into 500 by 196.
    const auto width = static_cast<int>(FrameworkInit::screenScaleWidth * advertSize.x);
    const auto height = static_cast<int>(FrameworkInit::screenScaleHeight * advertSize.y);
    SdkContorl::ShowNativeOnGameEnd(ads_pos->worldPosition(), width, height, ADPlatform::PAGE_LOADING);
}

// Passing true also starts the count, so it should happen once per screen. On the title screen the
// start button does it, and is hidden by the same call.
void LoadingHUDControl::showLoading(bool loading) {
    btn_GameStart->object().setActive(!loading);
    t_tips->object().setActive(loading);
    t_progress->object().parent()->setActive(loading);
    if (loading)
        startRoutine(Loading());
}

void LoadingHUDControl::showProgress(int percent) {
    displayProgress = percent;
    t_progress->setText(std::to_string(percent) + "%");
    // The cast keeps the division from being done in integers, which would leave the bar empty
    // below 100. At 45 percent the fill is 0.45.
    i_progress->setFill(static_cast<float>(percent) / complete);
}

// Counts in two stages: first behind the real progress of the load, then freely up to 100 once the
// load has reached the point where it is held back. A load that is already there when the count
// begins skips the first stage.
Routine LoadingHUDControl::Loading() {
    co_await seconds(leadInSeconds);
    while (async->progress < loadedProgress) {
        const auto toProgress = static_cast<int>(async->progress * complete);
        // Gives up the frame when the count has caught up. Without this wait the loop would spin
        // and the load could not be seen to advance. At a progress of 0.45 the count climbs one
        // percent a frame to 45, then waits here.
        if (displayProgress >= toProgress)
            co_await nextFrame();
        while (displayProgress < toProgress) {
            showProgress(displayProgress + 1);
            co_await endOfFrame();
        }
    }
    while (displayProgress < complete) {
        showProgress(displayProgress + 1);
        // About one step in five does not end its frame, so the next percent follows within it. A
        // full run from 0 to 100 takes roughly 80 frames.
        if (Random::range(0, complete) < pauseChance)
            co_await endOfFrame();
    }
    co_await endOfFrame();
    // Requests are served in order, so the overlay waits behind the load that is held back.
    if (!LoadLevel::addSceneName.empty())
        LoadLevel::loadSceneAdd(LoadLevel::addSceneName);
    // Leaves the full bar on view for half a second before the scene is let in.
    co_await seconds(lingerSeconds);
    async->allowActivation = true;
}

} // namespace game
