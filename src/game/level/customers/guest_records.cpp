/*
 * Passes on what happens at a seat to the counters outside the level. A food eaten goes to an
 * achievement, the sprint event and, if foodTasks lists it, a chapter task. A payment goes to the
 * sprint event and an achievement, and moves the piggy bank's own count towards its next gem.
 */
#include "game/level/customers/guest_records.h"

#include "engine/core/log.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/context/sprint_progress.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {
namespace {

using enum FoodType;

// Any food not listed here counts as a dish in the sprint event.
constexpr std::array drinks{kele, shop2_beer, shop3_orange, shop4_tea, shop5_qingjiu, shop6_yezhi};

/// The restaurant task that counts a food as it is eaten. The kitchens count the other foods themselves.
struct FoodTask {
    FoodType food;
    std::string_view key;
};

// The search stops at the first match, so a food can have only one task, though several foods may
// share a key, as the candies do.
constexpr auto foodTasks = std::to_array<FoodTask>({
    {sanmingzhi, "0_11"},
    {wanzi, "0_8"},
    {shop3_IceCream, "2_1"},
    {shop3_orange, "2_3"},
    {shop3_candy_yellow, "2_5"},
    {shop3_candy_red, "2_5"},
    {shop3_candy_purple, "2_5"},
    {shop3_mask, "2_8"},
    {shop3_strawhat, "2_9"},
    {shop4_tea, "3_3"},
    {shop4_jianbing, "3_1"},
    {shop4_tanghulu, "3_5"},
    {shop5_shousi, "4_1"},
    {shop5_tianfuluo, "4_5"},
    {shop5_qingjiu, "4_3"},
    {shop6_boluo, "5_1"},
    {shop6_tang, "5_5"},
    {shop6_yezhi, "5_3"},
});

constexpr std::string_view foodsServed = "task_74";
constexpr std::string_view guestsServed = "task_5";
constexpr std::string_view truckGuestsServed = "0_31";

/// Paying customers for each gem in the piggy bank.
constexpr int SERVERNUM = 2;

void dropGemInJar() {
    // A bank that has been bought takes no more gems.
    if (GameBean::isBuyPiggy.at(static_cast<std::size_t>(GameBean::indexPiggy)) != 0)
        return;
    // The banks are numbered from 0 in GameBean but looked up from 1 here.
    const int ceiling = GameData::mPiggyBankDic.at(GameBean::indexPiggy + 1).ceiling;
    // The jar never holds more than its ceiling: at 50 of 50, another gem makes 51, which is set
    // back to 50 while lossPiggyGems goes up by one.
    if (++GameBean::hadPiggyGems >= ceiling) {
        GameBean::hadPiggyGems = ceiling;
        ++GameBean::lossPiggyGems;
    }
}

void feedPiggyBank() {
    // The order matters: the customer is counted only if no lesson is running and the piggy bank
    // is not finished. With SERVERNUM at 2, every second one counted brings a gem.
    if (!lessons::running() && !GameBean::isFinishPiggy && ++GameBean::serverGuestPiggy >= SERVERNUM) {
        GameBean::serverGuestPiggy = 0;
        dropGemInJar();
    }
    engine::Log::info("serverGuestPiggy:{} lossPiggyGems: {} hadPiggyGems:{}", GameBean::serverGuestPiggy,
                      GameBean::lossPiggyGems, GameBean::hadPiggyGems);
    GameBean::savePiggy();
}

} // namespace

void setTaskBean(FoodType food) {
    TaskShop::updateAchievementTask(foodsServed);
    const bool isDrink = std::ranges::count(drinks, food) > 0;
    SprintProgress::made.raise(SprintGoal::eatenOrders, 1);
    SprintProgress::made.raise(isDrink ? SprintGoal::drinks : SprintGoal::eatenDishes, 1);
    if (const auto* task = std::ranges::find(foodTasks, food, &FoodTask::food); task != foodTasks.end())
        TaskShop::updateChapterTask(task->key);
}

void recordPayment(int prices, int tip) {
    SprintProgress::made.raise(SprintGoal::payingGuests, 1);
    SprintProgress::made.raise(SprintGoal::tips, tip);
    // Takings include the tip: prices of 30 and a tip of 5 raise tips by 5 and takings by 35.
    SprintProgress::made.raise(SprintGoal::takings, prices + tip);
    TaskShop::updateAchievementTask(guestsServed);
    feedPiggyBank();
    if (GameBean::select_chapter == 0)
        TaskShop::updateChapterTask(truckGuestsServed);
}

} // namespace game
