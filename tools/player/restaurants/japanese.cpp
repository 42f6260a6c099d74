/*
 * Builds the recipes for chapter 4, counted from zero, where five sushi supplies share one board
 * and two kinds of tempura share a batter bowl. The functions keep no progress of their own: each
 * call reads the kitchen and returns at most one move, so repeated calls carry the work from rice
 * to fish to plate. The groundwork entries reuse the rice and batter functions outside any dish.
 */
#include "game/kitchens/japanese/shop5_mg_manager.h"
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/sources/stack.h"
#include "player/recipes.h"

namespace player {
namespace {

using namespace game;
using enum Shop5SushiType;

Shop5SushiMakeManager& board() {
    return *Shop5SushiMakeManager::instance;
}

Move bring(const std::string& tray) {
    return drag(named(tray + "/helping"), board().object());
}

/// Keeps the cooker ahead of the board, and rice on the board.
MaybeMove prepareRice() {
    // The tub comes before the board: once it is empty the cooker is started, even if rice still
    // lies on the board. No move can mean that all is well or that the cooker is busy, which
    // callers tell apart by hasRice().
    auto& tub = named("riceTub").require<Stack>();
    if (tub.portions() == 0)
        return isBusy("riceCooker") ? MaybeMove() : tap(named("riceCooker"));
    return board().hasRice() ? MaybeMove() : drag(tub.object(), board().object());
}

/// The next move for the fish that lies on the board, up to an empty plate.
MaybeMove finishSushi() {
    // A finished piece goes to the first servable plate that can take this fish. If none can,
    // there is no move and the piece stays on the board.
    if (board().isFinished()) {
        for (Object* plate : servable(FoodType::shop5_shousi))
            if (plate->require<FoodPlateControl>().canTake(static_cast<int>(board().fish())))
                return drag(board().object(), *plate);
        return {};
    }
    if (board().isReadyForGrill())
        return Move{named("grillGun"), board().object(), [] { return board().isFinished(); }};
    return bring(board().fish() == Manyu ? "yolkTray" : "seaweedTray");
}

/// There is one board, so whatever was begun on it is finished first.
Supply sushi(Shop5SushiType fish, const std::string& tray) {
    const bool needsWasabi = fish == Sanwenyu || fish == Jinaqiangyu;
    const auto ready = [fish] {
        return board().isFinished() && board().fish() == fish ? Objects{&board().object()} : Objects();
    };
    const auto make = [=]() -> MaybeMove {
        // With the cooker busy and no rice on the board, this returns no move, so that nothing is
        // laid down without rice.
        if (MaybeMove move = prepareRice(); move || !board().hasRice())
            return move;
        if (board().fish() != none)
            return finishSushi();
        // Fish is laid only when the board's wasabi matches its need. If octopus is wanted but
        // wasabi is already there, salmon is brought instead, as it does take wasabi, and the
        // board is freed by finishing that piece.
        if (needsWasabi == board().hasWasabi())
            return bring(tray);
        return bring(needsWasabi ? "wasabiTray" : "salmonTray");
    };
    return {.name = tray, .ready = ready, .make = make};
}

Place* battered(TempuraKind kind) {
    return named("batterBowl").require<Shop5MGManager>().placeOf(kind);
}

/// One piece of each kind at most, so that neither keeps the other out of the bowl.
MaybeMove batter(TempuraKind kind) {
    Object& control = named(kind == TempuraKind::qiezi ? "eggplantTray/open" : "shrimpTray/open");
    return control.shown() && !battered(kind) && freePlaces("batterBowl") > 0 ? tap(control) : MaybeMove();
}

Supply tempura(TempuraKind kind, const std::string& baskets) {
    return cooked(baskets, [kind]() -> MaybeMove {
        // Batter comes first; this check also keeps the dereference below from meeting a null
        // place.
        if (!battered(kind))
            return batter(kind);
        return named("fryer").require<Shop5ZhaguoManager>().freeBasket(kind) ? tap(battered(kind)->object())
                                                                             : MaybeMove();
    });
}

/// What is done for a food in an idle moment, short of a dish.
Recipe groundwork(FoodType food, const std::string& name, std::function<MaybeMove()> make) {
    // The single ahead entry has no steps, and ready is always empty, so the item never counts as
    // being in hand.
    return {.food = food,
            .item = {.name = name, .ready = [] { return Objects(); }, .make = std::move(make)},
            .ahead = {{}}};
}

Recipes recipes() {
    return {
        {.food = FoodType::shop5_shousi,
         .item = selfFilling(FoodType::shop5_shousi),
         .steps = {sushi(Sanwenyu, "salmonTray"), sushi(Zhangyu, "octopusTray"), sushi(Jinaqiangyu, "tunaTray"),
                   sushi(Qingyu, "mackerelTray"), sushi(Manyu, "eelTray"), topping("gingerTray")}},
        {.food = FoodType::shop5_tianfuluo,
         .item = selfFilling(FoodType::shop5_tianfuluo),
         .steps = {tempura(TempuraKind::qiezi, "eggplantBaskets"), tempura(TempuraKind::xia, "shrimpBaskets"),
                   topping("dipTray"), topping("radishTray")}},
        {.food = FoodType::shop5_qingjiu, .item = selfFilling(FoodType::shop5_qingjiu)},
        groundwork(FoodType::shop5_shousi, "rice", prepareRice),
        groundwork(FoodType::shop5_tianfuluo, "battered eggplant", [] { return batter(TempuraKind::qiezi); }),
        groundwork(FoodType::shop5_tianfuluo, "battered shrimp", [] { return batter(TempuraKind::xia); }),
    };
}

const Cookbook cookbook{4, recipes};

} // namespace
} // namespace player
