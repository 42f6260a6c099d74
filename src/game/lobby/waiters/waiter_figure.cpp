/*
 * Draws one waiter of the panel as hired, for hire or locked, all from the restaurant's record and
 * the waiter's index. The figure stores none of this, so show has to be called again after a hire.
 */
#include "game/lobby/waiters/waiter_figure.h"

#include "game/foundation/player/shop_bean.h"
#include "game/foundation/ui/language.h"

namespace game {
namespace {

const Registered<WaiterFigure> registered{"WaiterFigure"};

} // namespace

void WaiterFigure::describe(Schema& schema) {
    schema.field("figure", figure);
    schema.field("t_bonus", t_bonus);
    schema.field("i_hired", i_hired);
    schema.field("lockView", lockView);
    schema.field("t_lock", t_lock);
    schema.field("eff_hired", eff_hired);
}

void WaiterFigure::show(const ShopBean& shop, int index) {
    // An index past the restaurant's last waiter hides the figure and returns before the list is
    // read.
    object().setActive(index < shop.getWaiterMaxNum());
    if (!object().active())
        return;
    const ShopData::WaiterData& waiter = shop.shopData->waiterDataList.at(index);
    // Waiters are hired in list order: with 2 hired, indexes 0 and 1 are in service.
    const bool isHired = index < shop.haveWaiterNum;
    figure->object().setGrey(!isHired);
    // Speed 0 freezes the animation, so a waiter not yet hired stands still as well as grey.
    figure->setSpeed(isHired ? 1 : 0);
    t_bonus->setText(fmt::format("+{}%", waiter.plusEarningsGolds));
    i_hired->setActive(isHired);
    lockView->setActive(!isHired && shop.getOpenProgress() < waiter.unlockProgress);
    t_lock->setText(fillIn(localized("通过第~关", "Win level ~"), "~", waiter.unlockProgress));
}

void WaiterFigure::celebrate() {
    eff_hired->play();
}

} // namespace game
