/*
 * Shows the experience of the next level and hands it over once that level is bought. setAction
 * clears isEnd and starts the swelling; showExpPoint sets it again and sends the icons. In
 * between, showExp keeps the bubble up even with nothing to show, and onHide settles a hand-over
 * that was cut off.
 */
#include "game/lobby/upgrades/upgrade_exp_control.h"

#include "game/foundation/ui/interface_hub.h"
#include "game/lobby/popups/get_res_control.h"

#include <utility>

namespace game {
namespace {

const Registered<UpgradeExpControl> registered{"UpgradeExpControl"};

constexpr int flyingIcons = 10;

} // namespace

void UpgradeExpControl::describe(Schema& schema) {
    schema.field("anim_exp", anim_exp);
    schema.field("t_exp", t_exp);
    schema.handler("showExpPoint", this, &UpgradeExpControl::showExpPoint);
}

void UpgradeExpControl::showExp(int exp) {
    isEmpty = exp <= 0;
    if (!isEmpty)
        t_exp->setText(fmt::format("{}XP", exp));
    object().setActive(!isEmpty || !isEnd);
}

void UpgradeExpControl::setAction() {
    isEnd = false;
    anim_exp->setTrigger("addExp");
}

void UpgradeExpControl::showExpPoint() {
    isEnd = true;
    GetResControl::instance->createRes(RewardKind::experience, object().worldPosition(), flyingIcons);
    object().setActive(!isEmpty);
}

void UpgradeExpControl::onHide() {
    // The resource bar waits for the icons, which will not fly now.
    if (!std::exchange(isEnd, true) && !object().doomed()) {
        anim_exp->stop();
        object().setActive(!isEmpty);
        InterfaceHub::updateUI();
    }
}

} // namespace game
