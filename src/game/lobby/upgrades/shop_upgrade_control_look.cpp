// How an upgrade card is drawn.

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/shop_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/upgrades/item_picture.h"
#include "game/lobby/upgrades/shop_upgrade_control.h"
#include "game/lobby/upgrades/upgrade_exp_control.h"
#include "game/lobby/upgrades/upgrade_value_row.h"

#include <utility>

namespace game {
namespace {

// Length of one fade. The way back takes as long again, so a full blink lasts two seconds.
constexpr float blinkSeconds = 1;

} // namespace

void ShopUpgradeControl::describeLook(Schema& schema) {
    schema.field("t_name", t_name);
    schema.field("i_pic", i_pic);
    schema.field("levelLayoutGrid", levelLayoutGrid);
    schema.field("pointList", pointList);
    schema.field("uec_", uec_);
    schema.field("i_new", i_new);
    schema.field("i_recommend", i_recommend);
    schema.field("minView", minView);
    schema.field("view_time", view_time);
    schema.field("view_num", view_num);
    schema.field("view_cuts", view_cuts);
    schema.field("view_price", view_price);
    schema.field("t_infor_zhuangshi", t_infor_zhuangshi);
    schema.field("maxView", maxView);
    schema.field("lockView", lockView);
    schema.field("t_lock", t_lock);
    schema.field("b_upgrade", b_upgrade);
    schema.field("cellGold", cellGold);
    schema.field("cellGem", cellGem);
    schema.field("t_golds", t_golds);
    schema.field("t_gems", t_gems);
    schema.field("b_speedUp", b_speedUp);
    schema.field("t_gems_speedup", t_gems_speedup);
    schema.field("t_speedup_time", t_speedup_time);
    schema.field("i_progress_time", i_progress_time);
    schema.field("eff_shengji", eff_shengji);
    schema.field("eff_upgradeDone", eff_upgradeDone);
}

// Redraws the whole card from the record and keeps nothing of the last drawing, so it can be
// called after any change. Call it after the level or state has been set, not before.
void ShopUpgradeControl::refresh() {
    const bool isLocked = getLockState();
    // A locked item of the hidden kind disappears altogether, while other locked items stay as a
    // grey picture with the unlock text.
    object().setActive(!isLocked || data->type != ItemKind::hidden);
    t_name->setText(GameData::itemInforList.at(data->key).getName());
    showItemPicture(*i_pic, *data, getLv());
    i_pic->setGrey(isLocked);
    uec_->showExp(isLocked ? 0 : experience());
    levelLayoutGrid->setActive(!isLocked);
    showPoints();

    lockView->setActive(isLocked);
    t_lock->setText(fillIn(localized("通过第~关\n后解锁", "Win level ~\nto unlock"), "~", data->unlockLevel));
    minView->setActive(!isLocked);
    setInforState();

    maxView->setActive(!isLocked && isLvMax());
    b_speedUp->setActive(!isLocked && isRunning());
    // What is left when the item is neither locked, at its top level nor being built.
    b_upgrade->setActive(!isLocked && !isLvMax() && !isRunning());
    showPrice();
}

void ShopUpgradeControl::showPrice() {
    // Runs at the top level too, although the button is hidden then. The price list therefore
    // needs one entry more than there are levels to buy: with a maxLevel of 3, entries 0 to 3.
    const auto [golds, gems] = price();
    t_golds->setNumber(golds);
    t_gems->setNumber(gems);
    cellGold->setActive(golds > 0);
    cellGem->setActive(gems > 0);
}

// With five points, a maxLevel of 3 and level 1, the first three places show and only the first
// point is lit. The grid needs a child for each point, in the same order. actionStar comes last,
// because the loop has just switched off the point that it makes blink.
void ShopUpgradeControl::showPoints() {
    for (int i = 0; std::cmp_less(i, pointList.size()); ++i) {
        levelLayoutGrid->child(i).setActive(i < data->maxLevel);
        pointList.at(i)->object().setActive(i < getLv());
    }
    actionStar();
}

// Chooses which value rows fit the item's kind. A row that gets an empty list hides itself, so
// rows that do not apply are passed one rather than skipped, or they would keep an earlier text.
void ShopUpgradeControl::setInforState() {
    const std::vector<int> none;
    const ItemKind kind = data->type;
    view_time->show(kind == ItemKind::tool ? data->makeTime : std::vector<float>{}, getLv());
    const std::vector<int>& counts = kind == ItemKind::tool || kind == ItemKind::table ? data->useNum : none;
    // Only the carving board has a count that falls as it gets better: the cuts that a duck takes.
    const bool areCuts = !counts.empty() && counts.back() < counts.front();
    view_num->show(areCuts ? none : counts, getLv());
    view_cuts->show(areCuts ? counts : none, getLv());
    view_price->show(kind == ItemKind::food ? data->price : none, getLv());
    t_infor_zhuangshi->object().setActive(kind == ItemKind::decoration);
    if (kind == ItemKind::decoration)
        t_infor_zhuangshi->setText(replaceAll(GameData::itemInforList.at(data->key).getInfor(getLv()), "\\n", "\n"));
}

void ShopUpgradeControl::showTimeLeft(TimeSpan left) {
    t_speedup_time->setText(hoursMinutesSeconds(left - TimeSpan::fromDays(left.days())));
    t_gems_speedup->setNumber(speedUpPrice);
    // Both sides are in minutes: with 15 left of 60 the bar stands at 1 - 0.25 = 0.75.
    i_progress_time->setFill(1 - static_cast<float>(left.totalMinutes() / data->upgradeTime.at(getLv())));
}

void ShopUpgradeControl::showRecommed(bool isShow) {
    i_recommend->setActive(isShow && !isLvMax() && !getLockState());
}

// Stops the old blink first, so that repeated redraws never leave two tweens on the points. Lit
// points fill the indexes below the level, so the level itself is the index of the one being
// built: at level 2, the third point. A level beyond the last point blinks nothing.
void ShopUpgradeControl::actionStar() {
    stopBlink();
    if (!isRunning() || std::cmp_greater_equal(getLv(), pointList.size()))
        return;
    Image& point = *pointList.at(getLv());
    point.object().show();
    mySequence = Tween::fade(point, 0, blinkSeconds).loops(Tween::forever, Loop::yoyo);
}

// A killed fade leaves its point half transparent, so the points get their full alpha back. It
// also runs when nothing blinks, since each redraw passes through here.
void ShopUpgradeControl::stopBlink() {
    mySequence.kill();
    for (const auto& point : pointList)
        if (point)
            point->setAlpha(1);
}

} // namespace game
