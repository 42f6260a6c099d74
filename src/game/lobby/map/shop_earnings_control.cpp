/*
 * Shows one of three pictures beside the restaurant that shopIndex names, chosen from its saved
 * state. The first drawing happens in start, and later ones follow the lobby's update event. A tap
 * pays out through collectPayout and then redraws the pin directly, without waiting for that
 * event.
 */
#include "game/lobby/map/shop_earnings_control.h"

#include "game/foundation/player/game_bean.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/waiters/payout.h"

namespace game {
namespace {

const Registered<ShopEarningsControl> registered{"ShopEarningsControl"};

} // namespace

void ShopEarningsControl::describe(Schema& schema) {
    schema.field("shopIndex", shopIndex);
    schema.field("i_play", i_play);
    schema.field("i_gold", i_gold);
    schema.field("i_lock", i_lock);
    schema.handler("getEarnings", this, &ShopEarningsControl::getEarnings);
}

void ShopEarningsControl::start() {
    updateUI();
    LobbyControl::updateUI.add(this, &ShopEarningsControl::updateUI);
}

void ShopEarningsControl::updateUI() {
    ShopBean& shop = GameBean::getShopBean(shopIndex);
    // The payout time is asked only for an open restaurant, so exactly one of the three pictures
    // is active after each update.
    const bool ready = shop.isOpen() && shop.isToEarningsTime();
    i_gold->setActive(ready);
    i_play->setActive(shop.isOpen() && !ready);
    i_lock->setActive(!shop.isOpen());
    // Grey tells a locked restaurant from one that can already be bought, which has the lock in
    // colour.
    i_lock->setGrey(shop.shopState == ShopState::locked);
}

void ShopEarningsControl::getEarnings() {
    // The resource bar catches up when the coins arrive.
    collectPayout(GameBean::getShopBean(shopIndex), *i_gold, false);
    updateUI();
}

} // namespace game
