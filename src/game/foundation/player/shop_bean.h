#pragma once

#include "engine/services/date_time.h"
#include "game/foundation/data/shop_data.h"
#include "game/foundation/player/ordered_dictionary.h"
#include "game/foundation/player/saved_timer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class ShopState { locked = -1, purchasable = 0, open = 1 };

/// Where a restaurant is in its once-a-day payout cycle.
enum class EarningState { idle, counting, ready };

/// The timed upgrade of one decoration.
struct UpgradeDecorateState {
    /// `finished` lasts until the player applies the upgrade.
    enum class State { idle, running, finished };

    State state = State::idle;
    /// When the running upgrade ends, on the device clock.
    engine::DateTime upgradeTime;
};

/// One restaurant's saved progress: its levels, upgrades, waiters and daily payout.
class ShopBean {
public:
    static constexpr int maxStars = 3;

    /// A price in both currencies.
    struct Price {
        int golds = 0;
        int gems = 0;
    };

    ShopState shopState = ShopState::locked;
    int specialToolsState = 0;
    bool isUseSpecialTools = false;
    /// Upgrade level by item key; it holds every item of the restaurant.
    OrderedDictionary<int> shopUpgradeList_lv;
    OrderedDictionary<UpgradeDecorateState> shopUpgradeList_upgradeState;
    std::vector<int> level_stars;
    /// Per level, 1 once its award box was taken.
    std::vector<int> level_getAwardeBox;
    /// How often each level was won.
    std::vector<int> level_complete;
    bool isStartEarnings = false;
    EarningState earningState = EarningState::idle;
    /// When the payout can be collected, on the device clock.
    engine::DateTime earningsTime;
    int haveWaiterNum = 0;
    /// The restaurant's index, from 0.
    int id = 0;
    /// Per star box, 1 once it was opened.
    std::array<int, ShopData::starBoxCount> boxState{};
    const ShopData* shopData = nullptr;

    ShopBean() = default;
    /// The record of a restaurant that was never played.
    explicit ShopBean(int restaurant);

    /// Completes a record that was read: adds what it lacks and binds it to its restaurant's row.
    void setData();

    /// The player level index at which the restaurant comes up for sale.
    int getUnlockCondition() const;
    bool isOpen() const { return shopState == ShopState::open; }
    /// Opening a restaurant for the first time also starts its payout cycle.
    void setShopState(ShopState state);
    /// Puts a locked restaurant up for sale if the player's level has reached it.
    void offerWhenReached();

    /// The number of levels won, against which items and waiters unlock; everything is open in a challenge.
    int getOpenProgress() const;
    /// The level of an item of this restaurant; throws for any other key.
    int getItemLevel(std::string_view key) const { return shopUpgradeList_lv.at(key); }
    UpgradeDecorateState& getUpgradeState(std::string_view key);

    // The selected level.
    int getLevelStar() const;
    /// Records a result: keeps the best stars and counts a completion.
    void setLevelStar(int star);
    int getLevelCompleteValue() const;
    /// True while the level's award box has not been taken.
    bool getLevelGetAwardeState() const;
    void setLevelGetAwardeState();

    // All levels.
    int getLevelCount() const { return static_cast<int>(level_stars.size()); }
    /// Gives three stars to each of the first `level` levels that has none.
    void setLevelOpenStar(int level);
    void setLevelAll3Star();
    int getLevelAllStar() const;
    int get3StarCount() const;
    /// The most stars that the restaurant can hold.
    int getStarCount() const;
    bool isLevelAllStar() const;

    // The daily payout.
    void setStartEarnings();
    /// Starts counting to the next midnight, unless a cycle is under way.
    void setEarnings();
    /// Whether the payout can be collected now; marks it ready if so.
    bool isToEarningsTime();
    int getEarnings() const;
    /// The payout with every star earned.
    int getEarningsMax() const;
    /// The time left until the payout.
    engine::TimeSpan getEarningsTime();
    /// Until the payout, which comes at the next midnight at the latest.
    SavedTimer payoutTimer();

    // Waiters.
    /// The hired waiters' bonus on the payout, in percent.
    int getPlusPercent() const;
    void addWaiter();
    bool isWaiterHaveNumMax() const;
    /// The hired waiters as a text such as "2/5".
    std::string getWaiterHaveNum() const;
    /// The hired share of the waiters, from 0 to 1.
    float getWaiterNumPencent() const;
    int getWaiterMaxNum() const;
    /// The next waiter's price; nothing once all are hired.
    Price getWaiterHirePrice() const;
    /// Enough levels are won for the next waiter, of whom there must be one.
    bool isUnlockProgress() const;
    int getWaiterUnlockProgress() const;

    // The star boxes.
    const auto& getRewardsNeedStar() const { return shopData->rewardsNeedStar; }
    const auto& getRewardsType() const { return shopData->rewardsType; }
    const auto& getRewardsValue() const { return shopData->rewardsValue; }
    const auto& getRewardsNum() const { return shopData->rewardsNum; }

private:
    /// Adds the items and levels that the record lacks.
    void fillIn();
    const ShopData::WaiterData& nextWaiter() const;
};

} // namespace game
