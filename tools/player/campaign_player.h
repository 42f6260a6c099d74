#pragma once

#include "player/navigator.h"
#include "player/test_player.h"

#include <optional>
#include <vector>

namespace game {
class ShopBean;
struct ShopUpgradeData;
} // namespace game

namespace player {

/// One go at a level. Restaurants and levels are counted from 0.
struct Attempt {
    int chapter = 0;
    int level = 0;
    int stars = 0;
    int takings = 0;
    int target = 0;
    int customersLost = 0;
};

/// Plays the whole game through its screens: follows the lessons, claims what is due, upgrades, wins each level and
/// buys the next restaurant. It pays no money and watches no video.
class CampaignPlayer {
public:
    /// It plays no level more often.
    static constexpr int mostAttempts = 3;

    /// As for the test player, which plays the levels.
    CampaignPlayer(engine::Engine& engine, const std::function<void()>& step, float hesitation = 0)
        : hand_(engine, step), cook_(engine, step, hesitation) {}

    /// From any screen, buys this restaurant if need be and plays until it has nothing more to do there. Throws when it
    /// can go no further.
    void playRestaurant(int chapter);

    const std::vector<Attempt>& attempts() const { return attempts_; }

private:
    /// Each answers false when there is nothing left to do.
    bool takeTurn();
    bool takeTurnInRestaurant();

    void takeTurnInLevel();
    void takeTurnInLobby();
    void buy(const game::ShopUpgradeData& item);
    std::optional<int> levelToPlay() const;
    int attemptsAt(int level) const;
    game::ShopBean& restaurant() const;

    Hand hand_;
    Newcomer newcomer_{hand_};
    Navigator navigator_{hand_};
    TestPlayer cook_;
    int chapter_ = 0;
    std::vector<Attempt> attempts_;
};

} // namespace player
