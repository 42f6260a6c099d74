// The sprint's panel and its boxes.

#include "game/offers/sprint/activity_chongci_manager.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/grant_rewards.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/holiday/gift_box.h"
#include "game/offers/holiday/reward_tip.h"

namespace game {
namespace {

// Goals in seconds keep their thresholds in seconds, while the box labels give whole hours: 7200
// shows as 2.
constexpr int secondsPerHour = 3600;
constexpr float effectSeconds = 2;

} // namespace

void ActivityChongciManager::describe(Schema& schema) {
    schema.field("ta_chongci", ta_chongci);
    schema.field("p_chongci", p_chongci);
    schema.field("i_icon", i_icon);
    schema.field("spx_icon", spx_icon);
    schema.field("t_infor", t_infor);
    schema.field("t_time", t_time);
    schema.field("t_progress_num", t_progress_num);
    schema.field("s_progress", s_progress);
    schema.field("t_boxNum", t_boxNum);
    schema.field("osso_box", osso_box);
    schema.field("eff_dakai", eff_dakai);
    schema.field("view_awarde", view_awarde);
    schema.field("t_awarde", t_awarde);
    schema.handler("showChongci", this, &ActivityChongciManager::showChongci);
    schema.handler("closeChongci", this, &ActivityChongciManager::closeChongci);
    schema.handler("onClick_box", this, &ActivityChongciManager::onClick_box);
    schema.handler("openLevel", this, &ActivityChongciManager::openLevel);
}

void ActivityChongciManager::showChongci() {
    // Needs a loaded goal table: todaysGoal throws if the day has no row.
    const ChongCiData& goal = todaysGoal();
    InterfaceHub::pushWindow(p_chongci, this, &ActivityChongciManager::closeChongci);
    MusicControl::playSound(SoundName::ui_click);
    p_chongci->show();
    i_icon->setSprite(spx_icon.at(progress_chongci));
    t_infor->setText("目标：" + localized(goal.infor_cn, goal.infor_en));
    showProgress();
    for (int box = 0; box < ChongCiData::boxCount; ++box)
        showBox(box);
}

void ActivityChongciManager::closeChongci() {
    MusicControl::playSound(SoundName::ui_clickClose);
    p_chongci->hide();
    // The tip is hidden too, so that the next opening does not begin with the tip of an earlier
    // click.
    view_awarde->object().hide();
}

void ActivityChongciManager::showProgress() {
    const ChongCiData& goal = todaysGoal();
    // The bar shows the share of the last threshold: 30 of 120 gives 0.25, where a division of
    // whole numbers would give 0. ChongCiData::fromRow refuses a last threshold of 0. Progress is
    // not capped, so the share can pass 1.
    s_progress->setValue(static_cast<float>(progress_num) / static_cast<float>(goal.targetNum.back()));
    t_progress_num->setText(goal.type == SprintGoal::seconds ? hoursMinutes(TimeSpan::fromSeconds(progress_num))
                                                             : std::to_string(progress_num));
}

void ActivityChongciManager::showBox(int box) {
    const ChongCiData& goal = todaysGoal();
    t_boxNum.at(box)->setNumber(goal.targetNum.at(box) / (goal.type == SprintGoal::seconds ? secondsPerHour : 1));
    const GiftBox::Look unopened = isReached(box) ? GiftBox::Look::ready : GiftBox::Look::closed;
    osso_box.at(box)->setLook(chongciAwardeState.at(box) ? GiftBox::Look::opened : unopened);
}

void ActivityChongciManager::onClick_box(int index) {
    // The range is tested before the flag, as at() would throw on a bad index. An opened box does
    // nothing, which keeps getAwarde from paying twice.
    if (index < 0 || index >= ChongCiData::boxCount || chongciAwardeState.at(index))
        return;
    MusicControl::playSound(SoundName::ui_click);
    if (isReached(index))
        getAwarde(index);
    else
        showAwardeTips(index);
}

void ActivityChongciManager::getAwarde(int index) {
    // Both numbers count from 0: the first box of the third day is sent as sdj_chongci_type_2_0.
    KVPlatform::StatisticsCustomEvent(fmt::format("sdj_chongci_type_{}_{}", progress_chongci, index));
    const RewardList& rewards = todaysGoal().awardeValue.at(index);
    // The box is marked and saved before it pays, so that a further click already finds it opened.
    chongciAwardeState.at(index) = true;
    saveChongci();
    grantRewards(rewards);
    osso_box.at(index)->open();
    startRoutine(cutCloseEff(index));
    GetResControl::instance->setDate(rewards);
}

void ActivityChongciManager::showAwardeTips(int index) {
    // Every amount is hidden first, since those of the last box asked about may still be up.
    for (const Handle<Label>& amount : t_awarde)
        amount->object().parent()->hide();
    for (const Reward& reward : todaysGoal().awardeValue.at(index)) {
        // The kind is the index, so t_awarde needs an entry for each kind that a box can hold, up
        // to stopPatience.
        Label& amount = *t_awarde.at(static_cast<std::size_t>(reward.kind));
        amount.setText(fmt::format("x{}", reward.amount));
        amount.object().parent()->show();
    }
    // The tip moves sideways to the box and keeps its own height.
    view_awarde->showAwardeTips({osso_box.at(index)->object().position().x, view_awarde->object().position().y});
}

Routine ActivityChongciManager::cutCloseEff(int index) {
    // Clears the effects of the other boxes first, so that one shows at a time.
    closeEffDakai();
    eff_dakai.at(index)->show();
    co_await seconds(effectSeconds);
    closeEffDakai();
}

void ActivityChongciManager::closeEffDakai() {
    for (const Handle<Object>& effect : eff_dakai)
        effect->hide();
}

void ActivityChongciManager::openLevel() {
    MusicControl::playSound(SoundName::ui_click);
    // The restaurant is passed on through this shared value, so it is set before showCloud is
    // called.
    GameBean::select_chapter = GameBean::getLastShopBean().id;
    TipsManager::instance->showCloud();
    KVPlatform::HideIcon();
    closeChongci();
}

} // namespace game
