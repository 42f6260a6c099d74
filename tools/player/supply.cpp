/*
 * Turns the names of kitchen objects into supplies whose functions look those objects up on every
 * call, so no state is cached between turns. The builders capture names and food types by value,
 * because the functions outlive the call that made them. Several build on another: plates and
 * inStock start from selfFilling, and grilled from cooked. The lists they return point to game
 * objects without owning them.
 */
#include "player/supply.h"

#include "game/level/food/cookable.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/food/place.h"
#include "game/level/sources/stack.h"

#include <algorithm>
#include <iterator>

namespace player {
namespace {

using namespace game;

// The assumed yield of a refill: while one runs, stacked() reports 3 portions coming, however many
// then arrive.
constexpr int usualStackSize = 3;

std::string nameOf(FoodType food) {
    return fmt::format("food {}", static_cast<int>(food));
}

Objects inState(std::string_view stations, CookState state) {
    Objects found;
    for (Cookable* food : shown<Cookable>(named(stations)))
        if (food->getFoodState() == state)
            found.push_back(&food->object());
    return found;
}

std::function<MaybeMove()> tapWhileRoom(const std::string& tray, const std::string& places) {
    return [=] { return freePlaces(places) > 0 ? tap(named(tray)) : MaybeMove(); };
}

} // namespace

// Items with hits disabled are left out, since the pointer could not pick them up.
Objects servable(FoodType food) {
    Objects found;
    for (FoodPlateControl* item : shown<FoodPlateControl>())
        if (item->foodType == food && item->object().hitEnabled())
            found.push_back(&item->object());
    return found;
}

Objects itemsOn(std::string_view places) {
    Objects found;
    for (const Place* place : shown<Place>(named(places)))
        if (place->item())
            found.push_back(place->item());
    return found;
}

Supply topping(const std::string& source) {
    // One draggable stands for the whole source. If none is shown, ready is empty even though the
    // supply is marked endless.
    const auto ready = [source] {
        const auto sources = shown<Draggable>(named(source));
        return sources.empty() ? Objects() : Objects{&sources.front()->object()};
    };
    return {.name = source, .ready = ready, .endless = true};
}

Supply selfFilling(FoodType food) {
    return {.name = nameOf(food), .ready = [food] { return servable(food); }};
}

// There is no make function here, so when nothing servable is shown the player can only wait.
Supply inStock(FoodType food) {
    Supply supply = selfFilling(food);
    supply.endless = true;
    return supply;
}

Supply plates(FoodType food, const std::string& tray, const std::string& places) {
    Supply supply = selfFilling(food);
    supply.make = tapWhileRoom(tray, places);
    return supply;
}

Supply grilled(const std::string& tray, const std::string& grill) {
    return cooked(grill, tapWhileRoom(tray, grill));
}

// Food that is neither cooking nor cooked appears in neither count.
Supply cooked(const std::string& stations, std::function<MaybeMove()> start) {
    return {.name = stations,
            .ready = [stations] { return inState(stations, CookState::cooked); },
            .coming = [stations] { return static_cast<int>(inState(stations, CookState::cooking).size()); },
            .make = std::move(start)};
}

Supply batch(const std::string& machine, const std::string& places) {
    return batch(std::vector<Machine>{{machine, places}});
}

// The list must not be empty, as the first machine gives the supply its name.
Supply batch(const std::vector<Machine>& machines) {
    return {.name = machines.front().machine,
            .ready =
                [machines] {
                    Objects ready;
                    for (const Machine& each : machines)
                        std::ranges::copy(itemsOn(each.places), std::back_inserter(ready));
                    return ready;
                },
            .coming =
                [machines] {
                    int coming = 0;
                    // A busy machine is expected to fill all its free places: one busy with 2 free
                    // and one idle with 3 free give 2.
                    for (const Machine& each : machines)
                        coming += isBusy(each.machine) ? freePlaces(each.places) : 0;
                    return coming;
                },
            .make =
                [machines] {
                    for (const Machine& each : machines)
                        if (!isBusy(each.machine) && freePlaces(each.places) > 0)
                            return MaybeMove(tap(named(each.machine)));
                    return MaybeMove();
                }};
}

Supply stacked(const std::string& stack, std::function<bool()> isRefilling, std::function<MaybeMove()> refill) {
    const auto portions = [stack] { return named(stack).require<Stack>().portions(); };
    // The same stack is repeated once for each portion, so 3 portions give three equal pointers
    // and the list's size is the stock.
    return {.name = stack,
            .ready = [=] { return Objects(static_cast<std::size_t>(portions()), &named(stack)); },
            .coming = [=] { return isRefilling() ? usualStackSize : 0; },
            .make = [=] { return isRefilling() || !named(stack).shown() ? MaybeMove() : refill(); }};
}

} // namespace player
