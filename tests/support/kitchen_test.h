#pragma once

#include "game/foundation/data/food_type.h"
#include "support/game_test.h"

#include <map>
#include <set>

namespace game {
class FoodPlateControl;
class GuestControl;
enum class CookState;
} // namespace game

namespace test {

/// Plays levels of a restaurant in its real scene, with the lessons switched off. Restaurants and levels are counted
/// from 1 here, as the player sees them.
class KitchenTest : public GameTest {
protected:
    /// Upgrade levels by item key; the items left out are at level 0.
    using Upgrades = std::map<std::string, int>;

    /// By this level every station is open.
    static constexpr int lateLevel = 35;
    static constexpr int lastLevel = 40;

    explicit KitchenTest(int restaurant = 1);

    /// Boots the game if need be, marks the levels before this one as won, and plays up to the end of its banner.
    void startLevel(int level, const Upgrades& upgrades = {});
    /// Starts a level with no customers, and waits for what the kitchen puts out by itself.
    void openKitchen(int level = lateLevel, const Upgrades& upgrades = {});
    /// Every item of the kitchen at one upgrade level; the decorations stay as they are.
    Upgrades allAt(int upgradeLevel);
    /// What a player may well have bought by this level: each item rises as the levels since it opened go by.
    Upgrades upgradesBy(int level);

    /// Lets the test player play for this long, or to the end panel.
    void autoplay(double seconds) { game().autoplay(seconds); }
    /// Has the test player win three stars in each of these levels with upgradesBy() it, and prints the results.
    void expectToWinLevels(int first, int last);
    /// Each food that customers ate in those levels, with every step that it was eaten with.
    std::map<game::FoodType, std::set<int>> sold;
    /// Fails for each food, or step of a food, that the guest files of these levels order and `sold` lacks.
    void expectEveryOrderedFoodSold(int first, int last);

    /// Keeps the level's own customers away, so that the kitchen can be tried in peace.
    static void closeTheStreet();
    /// Turns the running level into a challenge in which nothing may burn.
    static void forbidBurning();
    /// Seats a customer who wants these foods, each with its list as the guest files have it.
    game::GuestControl& seatGuest(const std::vector<std::pair<game::FoodType, std::vector<int>>>& order,
                                  std::size_t seat = 0);

    /// What stands on the place at the end of this path, if anything.
    static Object* itemOn(std::string_view place);
    static std::string clipOf(std::string_view rig);
    static game::CookState stateOf(std::string_view station);
    static int portionsIn(std::string_view stack);
    /// Fails for each of these paths that is not as expected.
    static void expectShown(std::initializer_list<const char*> paths);
    static void expectHidden(std::initializer_list<const char*> paths);
    /// The dish on the place, or the shown dish, at the end of this path.
    static game::FoodPlateControl& dishAt(std::string_view path);
    /// Presses one object and moves over another, without letting go.
    void hold(const Object& from, const Object& over);
    /// Drags a helping from the named tray.
    void addFrom(const std::string& tray, const Object& target) { drag(find(tray + "/helping"), target); }
    /// Drags the object into the bin, and answers the fee that was charged.
    int throwAway(const Object& object);

    /// The progress on a restaurant task such as "0_23" or an achievement such as "task_80".
    static int progressOf(const std::string& task);
    int timesPlayed(const std::string& sound);

private:
    void bootOnce();
    void noteMeal(game::FoodType food, const std::vector<bool>& steps);

    int chapter_;
    bool booted_ = false;
};

} // namespace test
