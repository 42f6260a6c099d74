// What the levels give a player with no upgrades, and one with all of them.
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/quick_sales.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/screen/game_hud.h"
#include "player/hand.h"
#include "player/planner.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;

class BalanceCampaign : public KitchenTest, public testing::WithParamInterface<int> {
protected:
    BalanceCampaign() : KitchenTest(GetParam()) {}

    /// Plays as the test player does, but keeps one food back until it can hand over several portions in a row.
    void playFor(const QuickSale& sale) {
        // A move sells the food when it starts at a dish of the sale's type and ends at a guest. A
        // move without a target is ruled out before the target is dereferenced.
        const auto sellsTheFood = [&](const player::Move& move) {
            const auto* dish = move.from->get<FoodPlateControl>();
            return dish && dish->foodType == sale.food && move.to && (*move.to)->get<GuestControl>();
        };
        player::Hand hand{game().engine(), [this] { step(); }};
        const player::Recipes recipes = player::Cookbook::of(GameBean::select_chapter);
        double sellUntil = 0;
        while (!GameHUD::instance->isEnd && !GameHUD::instance->isOfferShown()) {
            std::vector<player::Move> moves = player::plan(recipes);
            // Once keptBack such moves are possible together, a selling window of 6 s opens: seen
            // at 40 s, it lasts until 46 s, and it is pushed on while that many remain.
            if (std::ranges::count_if(moves, sellsTheFood) >= sale.keptBack)
                sellUntil = hand.secondsSpent() + sellingSeconds;
            // sellUntil starts at 0, so these sales are held back from the first round on, while
            // cooking and other sales go ahead.
            if (hand.secondsSpent() >= sellUntil)
                std::erase_if(moves, sellsTheFood);
            // The search stops at the first move the hand can make, so a round makes one move at
            // most and the next round plans afresh. Resting when nothing can be done lets the
            // kitchen go on.
            if (std::ranges::none_of(moves, [&](const player::Move& move) { return hand.make(move); }))
                hand.rest(0.2F);
        }
        autoplay(30);
    }

private:
    static constexpr double sellingSeconds = 6;
};

TEST_P(BalanceCampaign, WithNoUpgradesMostOfTheLastTenLevelsAreWonButShortOfThreeStars) {
    std::vector<int> stars;
    for (int level = lastLevel - 9; level <= lastLevel; ++level) {
        startLevel(level);
        autoplay(400);
        stars.push_back(GameHUD::instance->stars());
        fmt::print("level {}: {} of {} gold, {} stars\n", level, GameHUD::instance->takings(),
                   GameManager::instance->data_targetGolds, stars.back());
    }
    // Of ten levels at most four may earn full stars and at most four may earn none, so at least
    // six are won.
    EXPECT_LT(std::ranges::count(stars, ShopBean::maxStars), 5);
    EXPECT_LT(std::ranges::count(stars, 0), 5);
}

TEST_P(BalanceCampaign, EveryQuickSaleTaskCanBeDoneInARealLevel) {
    const Upgrades upgrades = allAt(3);
    for (const QuickSale& sale : quickSales) {
        // Task keys count restaurants from zero: restaurant 4 plays the sales whose key starts
        // with "3".
        if (!sale.task.starts_with(std::to_string(GetParam() - 1)))
            continue;
        const TaskBean& task = TaskShop::taskShopMissionBeanList.at(sale.task);
        // A level that brings the task on is played again.
        for (int level = lastLevel; level > lastLevel / 2 && task.state == TaskState::running;) {
            // The task is a reference into the live list, so its value and state change during
            // play. A level that adds nothing gives way to the one below, down to just above half
            // of lastLevel; if that were 40, level 21 would be the last tried.
            const int before = task.value;
            startLevel(level, upgrades);
            playFor(sale);
            if (task.value == before)
                --level;
            else
                fmt::print("task {}: {} of {} after level {}\n", sale.task, task.value, task.needValue, level);
        }
        EXPECT_EQ(task.state, TaskState::claimable) << sale.task;
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, BalanceCampaign, testing::Range(1, 7), testing::PrintToStringParamName());

} // namespace
} // namespace test
