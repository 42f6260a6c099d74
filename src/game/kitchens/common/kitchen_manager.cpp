/*
 * Subscribes to sales, has the subclass lay out its areas, and then runs the sale streaks. The
 * first matching sale opens a window, later ones add to its count, and closeWindow() judges the
 * total when the time is up.
 */
#include "game/kitchens/common/kitchen_manager.h"

#include "game/foundation/tasks/task_shop.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/food_item_control.h"
#include "game/level/food/upgrades.h"

#include <algorithm>

namespace game {

KitchenManager::KitchenManager(const std::vector<SaleStreak>& streaks) {
    for (const SaleStreak& rule : streaks)
        streaks_.push_back({rule});
}

void KitchenManager::describe(Schema& schema) {
    schema.option("guide_camera", guide_camera);
}

void KitchenManager::start() {
    GameManager::onSaleFood.add(this, &KitchenManager::onSale);
    init();
}

void KitchenManager::showGuideCamera(bool shown) {
    if (guide_camera)
        guide_camera->setActive(shown);
}

Object* KitchenManager::spawnOnGrill(Area& grill) {
    Object* piece = grill.spawn();
    if (piece)
        piece->require<FoodItemControl>().setTime(upgrades::makeTime(grill.data()));
    return piece;
}

void KitchenManager::onSale(FoodType type) {
    for (Streak& streak : streaks_)
        if (std::ranges::count(streak.rule.foods, type) > 0 && ++streak.count == 1)
            startRoutine(closeWindow(&streak));
}

// The pointer is held across the wait, so streaks_ must not grow once sales can arrive.
Routine KitchenManager::closeWindow(Streak* streak) {
    co_await seconds(streak->rule.seconds);
    // The count is reset whether or not the task is met. For three sales in 5 seconds, sales at 0,
    // 2 and 4 pass; with sales at 0, 2 and 6 the window closes on two, and the third opens a new
    // one.
    if (std::exchange(streak->count, 0) >= streak->rule.sales)
        TaskShop::updateChapterTask(streak->rule.task);
}

} // namespace game
