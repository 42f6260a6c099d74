/*
 * Plays levels for tests, either to try single parts of the kitchen or to see that whole levels
 * can be won. startLevel() boots the game on first use, writes stars and upgrades straight into
 * the shop's data and starts the level. Most other helpers then work on the running level through
 * the static instances of GuestManager, GameManager and GameHUD. For whole levels, a MealWatch
 * reports meals to noteMeal(), which gathers them in `sold` for expectEveryOrderedFoodSold() to
 * compare with the guest files.
 */
#include "support/kitchen_test.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/data/guest_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/level/food/cookable.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/food/place.h"
#include "game/level/screen/game_hud.h"
#include "game/level/sources/stack.h"
#include "game/offers/challenge/activity_mananger.h"

namespace test {
namespace {

using namespace game;

/// Longer than any level lasts.
constexpr double longestLevelSeconds = 400;
constexpr double bubbleSeconds = 0.5;
constexpr double popUpSeconds = 0.25;
constexpr int levelsPerUpgrade = 8;

/// Tells of each food that a customer eats, with the steps of its order, which the dish matched. It looks from one
/// frame to the next, as some dishes are eaten without announcing a sale.
class MealWatch : public Component {
public:
    std::function<void(FoodType, const std::vector<bool>&)> onEaten;

private:
    /// The steps of each food that a customer still waits for, by its row in the order.
    using Waiting = std::map<const GuestControl*, std::vector<std::vector<bool>>>;

    // A meal shows as a row that had steps in the last frame and is marked eaten in this one. The
    // steps reported are those of the last frame. The new map is built beside the old one, so that
    // the two frames can be compared.
    void update() override {
        Waiting waiting;
        for (const GuestControl* guest : GuestManager::instance->guests()) {
            const auto before = waiting_.find(guest);
            std::vector<std::vector<bool>>& rows = waiting[guest];
            for (const GuestControl::Entry& entry : guest->order()) {
                const std::size_t row = rows.size();
                const bool wasWaiting =
                    before != waiting_.end() && row < before->second.size() && !before->second[row].empty();
                if (entry.eaten && wasWaiting)
                    onEaten(entry.food, before->second[row]);
                // An eaten row, or one without an icon, still gets an empty entry. This keeps the
                // row numbers in line with the order, and keeps a meal from being reported again
                // in the next frame.
                rows.push_back(!entry.eaten && entry.icon ? entry.icon->stepState : std::vector<bool>());
            }
        }
        waiting_ = std::move(waiting);
    }

    Waiting waiting_;
};

} // namespace

// The game counts from 0, so restaurant 1 becomes chapter 0. The setting is made here because it
// must be in the options before the game boots.
KitchenTest::KitchenTest(int restaurant) : chapter_(restaurant - 1) {
    set("isShowGuide", "false");
}

void KitchenTest::bootOnce() {
    if (!std::exchange(booted_, true))
        boot();
}

void KitchenTest::startLevel(int level, const Upgrades& upgrades) {
    bootOnce();
    ShopBean& shop = GameBean::getShopBean(chapter_);
    // Level 3 puts a star on entries 0 and 1 and clears the rest, so that no progress is left over
    // when several levels are played in one boot.
    for (int earlier = 0; earlier < std::ssize(shop.level_stars); ++earlier)
        shop.level_stars.at(earlier) = earlier < level - 1 ? 1 : 0;
    for (const ShopUpgradeData& item : GameData::itemsOf(chapter_))
        shop.shopUpgradeList_lv.at(item.key) = upgrades.contains(item.key) ? upgrades.at(item.key) : 0;
    game().startLevel(chapter_, level - 1);
    waitUntil([] { return !GameHUD::isPaused(); });
}

void KitchenTest::openKitchen(int level, const Upgrades& upgrades) {
    startLevel(level, upgrades);
    closeTheStreet();
    wait(popUpSeconds);
}

// Decorations are missing from the result, so startLevel() puts them at level 0.
KitchenTest::Upgrades KitchenTest::allAt(int upgradeLevel) {
    bootOnce();
    Upgrades upgrades;
    for (const ShopUpgradeData& item : GameData::itemsOf(chapter_))
        if (item.type != ItemKind::decoration)
            upgrades[item.key] = upgradeLevel;
    return upgrades;
}

KitchenTest::Upgrades KitchenTest::upgradesBy(int level) {
    bootOnce();
    Upgrades upgrades;
    for (const ShopUpgradeData& item : GameData::itemsOf(chapter_)) {
        const int levelsOpen = level - 1 - item.unlockLevel;
        // Adding half a step rounds to the nearest upgrade. For an item with unlockLevel 0, level
        // 4 gives (3 + 4) / 8 = 0, level 5 gives (4 + 4) / 8 = 1 and level 13 gives 2. For an item
        // that is yet to open the sum may be negative, and the clamp holds it at 0.
        upgrades[item.key] = std::clamp((levelsOpen + levelsPerUpgrade / 2) / levelsPerUpgrade, 0, item.maxLevel);
    }
    return upgrades;
}

void KitchenTest::expectToWinLevels(int first, int last) {
    for (int level = first; level <= last; ++level) {
        startLevel(level, upgradesBy(level));
        GameManager::instance->object().add<MealWatch>().onEaten =
            [this](FoodType food, const std::vector<bool>& steps) { noteMeal(food, steps); };
        autoplay(longestLevelSeconds);
        const GameHUD& screen = *GameHUD::instance;
        fmt::print("level {}: {} of {} gold, {} stars, {} of {} customers served\n", level, screen.takings(),
                   GameManager::instance->data_targetGolds, screen.stars(), GameManager::guestCount,
                   GameManager::instance->data_guestMaxNum);
        // EXPECT rather than ASSERT, so that a lost level does not keep the later ones from being
        // played.
        EXPECT_TRUE(screen.isResultShown() && screen.stars() == ShopBean::maxStars) << "level " << level;
    }
    expectEveryOrderedFoodSold(first, last);
}

void KitchenTest::expectEveryOrderedFoodSold(int first, int last) {
    // Read from the guest files, so that a dish added to the menu is looked for too.
    std::map<FoodType, std::set<int>> ordered;
    for (int level = first; level <= last; ++level)
        for (const GuestData::GuestWantFood& order : GuestData(chapter_, level - 1).guestWantFood)
            for (std::size_t food = 0; food < order.type.size(); ++food) {
                // The entry is made even if no step follows, so a food that is ordered plain must
                // have been sold too.
                std::set<int>& steps = ordered[order.type[food]];
                // The position in the list is the step, and 1 means that it is wanted: {1, 0, 1}
                // asks for steps 0 and 2.
                for (int step = 0; step < std::ssize(order.Seasoning[food]); ++step)
                    if (order.Seasoning[food][static_cast<std::size_t>(step)] == 1)
                        steps.insert(step);
            }
    for (const auto& [food, steps] : ordered) {
        SCOPED_TRACE(fmt::format("food {}", static_cast<int>(food)));
        ASSERT_TRUE(sold.contains(food)) << "never sold";
        // The steps may come from different meals: a food eaten once with step 0 and once with
        // step 1 covers an order for both.
        EXPECT_TRUE(std::ranges::includes(sold.at(food), steps)) << "not sold with every step it is ordered with";
    }
}

void KitchenTest::noteMeal(FoodType food, const std::vector<bool>& steps) {
    std::set<int>& taken = sold[food];
    for (int step = 0; step < std::ssize(steps); ++step)
        if (steps[static_cast<std::size_t>(step)])
            taken.insert(step);
}

void KitchenTest::closeTheStreet() {
    // seatGuest() can still bring in a customer after this, as it calls admit() itself.
    GuestManager::instance->setEnabled(false);
    for (GuestControl* guest : GuestManager::instance->guests())
        guest->object().destroy();
}

void KitchenTest::forbidBurning() {
    ActivityMananger::activity_shopBean = {GameBean::getShopBean()};
    ActivityMananger::isPlayActivityMode = true;
    GameManager::gameType = ChallengeRule::nothingBurns;
}

GuestControl& KitchenTest::seatGuest(const std::vector<std::pair<FoodType, std::vector<int>>>& order,
                                     std::size_t seat) {
    GuestData::GuestWantFood wanted;
    for (const auto& [food, steps] : order) {
        wanted.type.push_back(food);
        wanted.Seasoning.push_back(steps);
    }
    GuestControl& guest = GuestManager::instance->admit(seat, wanted);
    waitUntil([&guest] { return guest.isSeated(); });
    wait(bubbleSeconds);
    return guest;
}

Object* KitchenTest::itemOn(std::string_view place) {
    return find(place).require<Place>().item();
}

std::string KitchenTest::clipOf(std::string_view rig) {
    return find(rig).require<Animator>().clip();
}

CookState KitchenTest::stateOf(std::string_view station) {
    return find(station).require<Cookable>().getFoodState();
}

int KitchenTest::portionsIn(std::string_view stack) {
    return find(stack).require<Stack>().portions();
}

void KitchenTest::expectShown(std::initializer_list<const char*> paths) {
    for (const char* path : paths)
        EXPECT_TRUE(isShown(path)) << path;
}

void KitchenTest::expectHidden(std::initializer_list<const char*> paths) {
    for (const char* path : paths)
        EXPECT_FALSE(isShown(path)) << path;
}

FoodPlateControl& KitchenTest::dishAt(std::string_view path) {
    Object& found = find(path);
    const Place* place = found.get<Place>();
    // An empty place is caught here, so that the test fails with the path instead of following a
    // null pointer below.
    if (place && !place->item())
        throw std::runtime_error(fmt::format("'{}' is empty", path));
    return (place ? *place->item() : found).require<FoodPlateControl>();
}

void KitchenTest::hold(const Object& from, const Object& over) {
    press(pointOn(from));
    // The pointer stays down, so the caller has to release it.
    move(pointOn(over));
}

int KitchenTest::throwAway(const Object& object) {
    constexpr int plenty = 1000;
    GameHUD& screen = *GameHUD::instance;
    const int before = screen.takings();
    // Lends enough gold to pay any fee, then takes it back with the fee refunded. With 50 gold and
    // a fee of 30, the takings go to 1050, then 1020; the fee is 50 + 1000 - 1020 = 30, and adding
    // 30 - 1000 brings them back to 50.
    screen.setEarnGolds(plenty, 0, 0); // a fee is never more than the takings
    drag(object, find("bin"));
    const int fee = before + plenty - screen.takings();
    screen.setEarnGolds(fee - plenty, 0, 0);
    return fee;
}

int KitchenTest::progressOf(const std::string& task) {
    const auto& tasks =
        task.starts_with("task_") ? TaskShop::taskAchievementBeanList : TaskShop::taskShopMissionBeanList;
    return tasks.at(task).value;
}

int KitchenTest::timesPlayed(const std::string& sound) {
    return static_cast<int>(std::ranges::count(sounds(), sound));
}

} // namespace test
