/*
 * Shows the state of one fryer basket with pictures and particle effects, while the cooking itself
 * runs in CookStation. The pictures of the piece follow getFoodState() and the effects in the oil
 * follow seenState(), so the two groups can differ.
 */
#include "game/kitchens/japanese/shop5_zhaguo_control.h"

#include "game/level/food/effects.h"

namespace game {
namespace {

constexpr float secondsToBurn = 6;

} // namespace

const Registered<Shop5ZhaguoControl> registered{"Shop5ZhaguoControl"};

Shop5ZhaguoControl::Shop5ZhaguoControl() {
    failTimeConst = secondsToBurn;
}

void Shop5ZhaguoControl::describe(Schema& schema) {
    CookStation::describe(schema);
    schema.field("img_frying", img_frying);
    schema.field("eff_making", eff_making);
    schema.field("eff_burnt", eff_burnt);
}

void Shop5ZhaguoControl::showState() {
    const CookState food = getFoodState();
    // The three pictures test the same `food` against different states, so at most one of them is
    // on.
    img_frying->setActive(food == CookState::cooking);
    i_trans_cooked->setActive(food == CookState::cooked);
    i_trans_burnt->setActive(food == CookState::burnt);
    const CookState inOil = seenState();
    effPlay(*eff_making, inOil == CookState::cooking || inOil == CookState::cooked);
    effPlay(*eff_burnt, inOil == CookState::burnt);
}

} // namespace game
