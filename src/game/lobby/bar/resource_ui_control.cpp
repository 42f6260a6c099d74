/*
 * Shows the player's level, experience, gold and gems, written at once when the bar appears and
 * counted to their new values on each later HUD event. Showing adds the bar to shownBars and
 * subscribes it to InterfaceHub, and hiding undoes both. Both ways of drawing first stop the
 * running counts, which would otherwise go on writing older values over the new ones.
 */
#include "game/lobby/bar/resource_ui_control.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/my_tools.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"

namespace game {
namespace {

const Registered<ResourceUiControl> registered{"ResourceUiControl"};

constexpr float countSeconds = 1;
constexpr float levelUpSeconds = 2;

std::string expSuffix() {
    return fmt::format("/{}", GameData::playerlvData.getNextLvExp());
}

float expShare() {
    // Both sides become floats before the division; as integers, 30 of 100 would give 0 instead of
    // 0.3.
    return static_cast<float>(GameBean::playerExp) / static_cast<float>(GameData::playerlvData.getNextLvExp());
}

/// Counts on from the number that the label shows.
Tween countTo(Label& label, int value, const std::string& suffix = {}) {
    // The experience label reads like "30/100", so only the part before the slash is parsed, and a
    // new value of 45 counts from 30 to 45. If no number can be read, the count starts at its
    // target and the label simply shows it.
    const int shown = parseNumber<int>(split(label.text(), '/').front()).value_or(value);
    return MyTools::GlideTextNumber(label, shown, value, countSeconds, suffix, Ease::outExpo);
}

// A panel that is null counts as closed.
bool isOpen(const Object* panel) {
    return panel && panel->shown();
}

} // namespace

void ResourceUiControl::describe(Schema& schema) {
    schema.field("t_gold", t_gold);
    schema.field("t_gem", t_gem);
    schema.field("t_exp", t_exp);
    schema.field("t_lv", t_lv);
    schema.field("i_expLine", i_expLine);
    schema.field("eff_levelup", eff_levelup);
    schema.handler("onClick_showMarket", this, &ResourceUiControl::onClick_showMarket);
}

const ResourceUiControl* ResourceUiControl::onScreen() {
    // Handles that no longer lead to a bar are dropped first, so back() is the latest shown bar
    // that still exists.
    std::erase_if(shownBars, [](const Handle<ResourceUiControl>& bar) { return !bar; });
    return shownBars.empty() ? nullptr : shownBars.back().get();
}

void ResourceUiControl::onShow() {
    shownBars.emplace_back(this);
    InterfaceHub::updateHUD.add(this, &ResourceUiControl::updateHUD);
    InterfaceHub::updateLevelUpEff.add(this, &ResourceUiControl::updateLevelUp_Eff);
    init();
}

void ResourceUiControl::onHide() {
    std::erase(shownBars, Handle<ResourceUiControl>(this));
    InterfaceHub::updateHUD.removeAll(this);
    InterfaceHub::updateLevelUpEff.removeAll(this);
}

void ResourceUiControl::init() {
    stopCounting();
    // Hiding the bar stops the routine that would have ended the effect.
    eff_levelup->hide();
    t_gold->setNumber(GameBean::playerGolds);
    t_gem->setNumber(GameBean::playerGems);
    t_exp->setText(std::to_string(GameBean::playerExp) + expSuffix());
    // The stored level counts from 0, so level 0 is shown as 1.
    t_lv->setNumber(GameBean::playerLv + 1);
    i_expLine->setFill(expShare());
}

void ResourceUiControl::updateHUD() {
    stopCounting();
    // The share falls when a new level begins. Going from 0.9 to 0.2, the line restarts at 0 and
    // grows to 0.2 rather than shrinking; a new share that is higher grows on from where the line
    // stands.
    if (i_expLine->fill() > expShare())
        i_expLine->setFill(0);
    counts = {countTo(*t_gold, GameBean::playerGolds), countTo(*t_gem, GameBean::playerGems),
              countTo(*t_exp, GameBean::playerExp, expSuffix()), Tween::fill(*i_expLine, expShare(), countSeconds)};
    t_lv->setNumber(GameBean::playerLv + 1);
}

void ResourceUiControl::stopCounting() {
    for (Tween& count : counts)
        count.kill();
}

void ResourceUiControl::updateLevelUp_Eff() {
    // Hiding first makes the effect appear afresh even if it is still up from an earlier level.
    eff_levelup->hide();
    eff_levelup->show();
    startRoutine(closeLevelUpEff());
}

Routine ResourceUiControl::closeLevelUpEff() {
    co_await seconds(levelUpSeconds);
    eff_levelup->hide();
}

void ResourceUiControl::onClick_showMarket(MarketPage page) {
    if (!lessons::running() && !isOpen(TipsManager::instance->p_sign) && !isOpen(MarketPanels::instance->p_sdj_libao))
        MarketPanels::instance->showMarket(page);
}

} // namespace game
