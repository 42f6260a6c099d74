#include "game/kitchens/duck/shop4_cut_food_control.h"
#include "game/kitchens/duck/shop4_kao_ya_lu_control.h"
#include "game/kitchens/duck/shop4_make_ingredients_contorl.h"
#include "game/level/context/game_manager.h"
#include "player/recipes.h"

namespace player {
namespace {

using namespace game;
using Wok = Shop4MakeIngredientsContorl;

MaybeMove roastAndCarve() {
    auto& oven = named("oven").require<Shop4KaoYaLuControl>();
    auto& board = named("board").require<Shop4CutFoodControl>();
    const bool canCarve = board.hasDuck() && freePlaces("portions") > 0;
    // The next duck goes in as the last portions come off this one, so that it does not burn waiting for the board.
    if (!oven.isWorking() && (!board.hasDuck() || (canCarve && board.portionsLeft() <= freePlaces("portions"))))
        return tap(named("duckTray"));
    if (canCarve)
        return tap(board.object());
    return !board.hasDuck() && oven.getFoodState() == CookState::cooked ? tap(oven.object()) : MaybeMove();
}

/// Where nothing may burn, a roast duck goes onto the board at once, at the cost of what is left there.
MaybeMove saveDuck() {
    auto& oven = named("oven").require<Shop4KaoYaLuControl>();
    const bool mustComeOut =
        GameManager::hasRule(ChallengeRule::nothingBurns) && oven.getFoodState() == CookState::cooked;
    return mustComeOut ? tap(oven.object()) : MaybeMove();
}

MaybeMove fillWok() {
    auto& wok = named("wok").require<Wok>();
    return drag(named(wok.wants(Wok::beanPaste) ? "pasteTray/helping" : "meatTray/helping"), wok.object());
}

bool isBoiling() {
    return named("pot").require<CookStation>().isWorking();
}

Recipes recipes() {
    const Supply duck{.name = "duck", .ready = [] { return itemsOn("portions"); }, .make = roastAndCarve};
    const Supply noodles = stacked("noodleStack", isBoiling, [] { return tap(named("noodleTray")); });
    const Supply sauce = stacked(
        "sauceStack", [] { return isBusy("wok"); }, fillWok);
    return {
        {.food = FoodType::shop4_jianbing,
         .item = plates(FoodType::shop4_jianbing, "pancakeTray", "wraps"),
         .steps = {duck, topping("onionTray"), topping("cucumberTray"), topping("sweetSauceTray")},
         .ahead = {{0}, {0}, {0}, {0}},
         .rescue = saveDuck},
        {.food = FoodType::shop4_zhajiangmian,
         .item = plates(FoodType::shop4_zhajiangmian, "bowlTray", "bowls"),
         .steps = {noodles, sauce, topping("sproutTray")},
         .ahead = {{0}, {0}, {0}, {0}}},
        {.food = FoodType::shop4_tea, .item = selfFilling(FoodType::shop4_tea)},
    };
}

const Cookbook cookbook{3, recipes};

} // namespace
} // namespace player
