#pragma once

#include "game/foundation/data/food_type.h"
#include "player/kitchen_view.h"

namespace player {

using Objects = std::vector<Object*>;

/// How the player comes by one kind of thing: a plate, a cooked piece, a topping. The functions only read the game.
struct Supply {
    /// Supplies of one name are the same supply, whichever dishes draw on it.
    std::string name;
    /// What can be picked up now, once for each portion.
    std::function<Objects()> ready;
    /// The portions that will be ready with no further move.
    std::function<int()> coming = [] { return 0; };
    /// The next move towards more of it, of however many that takes.
    std::function<MaybeMove()> make = [] { return MaybeMove(); };
    /// What is ready never runs out.
    bool endless = false;
};

// The usual supplies. Their texts name objects of the kitchen.

/// A drag source.
Supply topping(const std::string& source);
/// Items of a food type that the kitchen puts out by itself.
Supply selfFilling(game::FoodType food);
/// A ready-made item.
Supply inStock(game::FoodType food);
/// Plates that a tap on `tray` puts on the places below `places`.
Supply plates(game::FoodType food, const std::string& tray, const std::string& places);
/// Meat that a tap on `tray` puts on the places below `grill`.
Supply grilled(const std::string& tray, const std::string& grill);
/// What a tap on a batch machine puts on the places below `places`.
Supply batch(const std::string& machine, const std::string& places);
/// A batch machine and the places it fills.
struct Machine {
    std::string machine;
    std::string places;
};
/// The one product of several batch machines, each with places of its own; an idle one with room is started first.
Supply batch(const std::vector<Machine>& machines);
/// The portions of a stack, which `refill` fills again; `isRefilling` tells that it is under way.
Supply stacked(const std::string& stack, std::function<bool()> isRefilling, std::function<MaybeMove()> refill);
/// The product of the cook stations at or below `stations`, of which `start` gets one going.
Supply cooked(const std::string& stations, std::function<MaybeMove()> start);

/// The servable items of a food type that can be picked up now.
Objects servable(game::FoodType food);
/// What stands on the shown places at or below the named object.
Objects itemsOn(std::string_view places);

} // namespace player
