/*
 * Opens the fryer's places according to the upgrade bought and finds a free basket for a new
 * piece. start() sets up the view once; after that working() asks freeBasket() for a basket and
 * starts it.
 */
#include "game/kitchens/japanese/shop5_zhaguo_manager.h"

#include "game/kitchens/japanese/shop5_zhaguo_control.h"
#include "game/level/food/rows.h"
#include "game/level/food/upgrades.h"

namespace game {

const Registered<Shop5ZhaguoManager> registered{"Shop5ZhaguoManager"};

void Shop5ZhaguoManager::describe(Schema& schema) {
    schema.field("data_zhaguo", data_zhaguo);
    schema.field("view_zhaguo", view_zhaguo);
    schema.field("point_zhaguo", point_zhaguo);
    schema.field("suo_zhaguo", suo_zhaguo);
    schema.field("control_qiezi", control_qiezi);
    schema.field("contorl_xia", contorl_xia);
}

void Shop5ZhaguoManager::start() {
    const int bought = upgrades::useNum(*data_zhaguo);
    showFirst(point_zhaguo, bought);
    // A place and its padlock must stand at the same index in their lists: with 2 bought, the
    // first two places appear and the first two padlocks go.
    hideFirst(suo_zhaguo, bought);
    view_zhaguo->setActive(upgrades::isUnlocked(*data_zhaguo));
}

Shop5ZhaguoControl* Shop5ZhaguoManager::freeBasket(TempuraKind type) const {
    for (const auto& basket : type == TempuraKind::qiezi ? control_qiezi : contorl_xia)
        if (basket->object().shown() && !basket->isWorking())
            return basket;
    // Null means that the baskets of this kind are all hidden or busy.
    return nullptr;
}

bool Shop5ZhaguoManager::working(TempuraKind type) {
    Shop5ZhaguoControl* basket = freeBasket(type);
    // False also if the basket found refuses to start.
    return basket && basket->startWorking();
}

} // namespace game
