/*
 * Applies the rules of one restaurant's record: going up for sale, collecting stars, hiring
 * waiters and running the payout cycle. Both the constructor with an index and `setData` go
 * through `fillIn`, which binds `shopData`; the prices, earnings and waiter limits are read
 * through that pointer, so a default-made record must be completed first. Methods for a single
 * level work on `GameBean::select_level`. The payout moves from `idle` to `counting` when a cycle
 * starts and to `ready` once its timer is over.
 */
#include "game/foundation/player/shop_bean.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/saturating.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace game {
namespace {

/// Beyond every unlock level.
constexpr int challengeProgress = 100;

} // namespace

ShopBean::ShopBean(int restaurant) : id(restaurant) {
    fillIn();
}

void ShopBean::setData() {
    fillIn();
    offerWhenReached();
}

void ShopBean::fillIn() {
    shopData = &GameData::shopDataList.at(id);
    for (const ShopUpgradeData& item : GameData::itemsOf(id)) {
        shopUpgradeList_lv.ensure(item.key);
        shopUpgradeList_upgradeState.ensure(item.key);
    }
    const int levelCount = GameData::levelDataList.at(id).getLevelMax();
    // Saved entries stay and new ones start at 0: five entries for eight levels gain three zeros.
    // Entries past the last level are dropped.
    for (std::vector<int>* perLevel : {&level_stars, &level_getAwardeBox, &level_complete})
        perLevel->resize(levelCount);
}

int ShopBean::getUnlockCondition() const {
    // The table counts from 1 and the player's level from 0, so a condition of 5 is met at
    // `playerLv` 4.
    return shopData->unlockCondition - 1;
}

void ShopBean::setShopState(ShopState state) {
    // The state must be set first, because `setStartEarnings` does nothing unless the restaurant
    // is open.
    shopState = state;
    setStartEarnings();
}

void ShopBean::offerWhenReached() {
    if (!isOpen() && GameBean::playerLv >= getUnlockCondition())
        shopState = ShopState::purchasable;
}

int ShopBean::getOpenProgress() const {
    if (ChallengeState::isPlayActivityMode)
        return challengeProgress;
    return static_cast<int>(std::ranges::count_if(level_stars, [](int stars) { return stars > 0; }));
}

UpgradeDecorateState& ShopBean::getUpgradeState(std::string_view key) {
    return shopUpgradeList_upgradeState.at(key);
}

int ShopBean::getLevelStar() const {
    return level_stars.at(GameBean::select_level);
}

void ShopBean::setLevelStar(int star) {
    // A replay with fewer stars changes nothing here: 3 followed by 1 stays 3. The completion
    // count below still rises, and stops at the largest `int`.
    level_stars.at(GameBean::select_level) = std::max(getLevelStar(), star);
    level_complete.at(GameBean::select_level) = saturatingAdd(getLevelCompleteValue(), 1);
}

int ShopBean::getLevelCompleteValue() const {
    return level_complete.at(GameBean::select_level);
}

bool ShopBean::getLevelGetAwardeState() const {
    return level_getAwardeBox.at(GameBean::select_level) == 0;
}

void ShopBean::setLevelGetAwardeState() {
    level_getAwardeBox.at(GameBean::select_level) = 1;
}

void ShopBean::setLevelOpenStar(int level) {
    // Clamping keeps the end of the replaced stretch inside the list. With stars 1, 0, 2, 0 and
    // `level` 3 the result is 1, 3, 2, 0.
    const int count = std::clamp(level, 0, getLevelCount());
    std::replace(level_stars.begin(), level_stars.begin() + count, 0, maxStars);
}

void ShopBean::setLevelAll3Star() {
    std::ranges::fill(level_stars, maxStars);
}

int ShopBean::getLevelAllStar() const {
    return std::accumulate(level_stars.begin(), level_stars.end(), 0);
}

int ShopBean::get3StarCount() const {
    return static_cast<int>(std::ranges::count(level_stars, maxStars));
}

int ShopBean::getStarCount() const {
    return getLevelCount() * maxStars;
}

bool ShopBean::isLevelAllStar() const {
    return getLevelAllStar() >= GameData::getLevelData().getLevelMaxStar();
}

void ShopBean::setStartEarnings() {
    // The flag stays set, so opening the restaurant again does not start another cycle from here.
    if (isOpen() && !isStartEarnings) {
        isStartEarnings = true;
        setEarnings();
    }
}

void ShopBean::setEarnings() {
    // Restarting in the middle of a cycle could move the payout to a later midnight, hence the
    // check for `idle`.
    if (earningState == EarningState::idle) {
        earningState = EarningState::counting;
        payoutTimer().restart();
    }
}

bool ShopBean::isToEarningsTime() {
    // A payout of 0 is not offered, and the state stays as it is until there is something to
    // collect.
    if (payoutTimer().isRunning() || getEarnings() <= 0)
        return false;
    earningState = EarningState::ready;
    return true;
}

int ShopBean::getEarnings() const {
    return shopData->getEarningsGolds(haveWaiterNum, getLevelAllStar(), getStarCount());
}

int ShopBean::getEarningsMax() const {
    return shopData->getEarningsGolds(haveWaiterNum, GameData::getLevelData().getLevelMaxStar(), getStarCount());
}

engine::TimeSpan ShopBean::getEarningsTime() {
    // Not a plain query: `left` may bring `earningsTime` in and save the game, which is why this
    // method is not const.
    return payoutTimer().left();
}

SavedTimer ShopBean::payoutTimer() {
    // Made anew for each call because it points at this record's own `earningsTime`; a timer that
    // was kept would not follow the record when it is copied or moved. Started at 15:00, it ends
    // at the coming midnight, nine hours later.
    return {earningsTime, engine::TimeSpan::fromDays(1), &engine::DateTime::now, &GameBean::saveGameData,
            SavedTimer::Ends::atMidnight};
}

int ShopBean::getPlusPercent() const {
    return shopData->getPlusPercent(haveWaiterNum);
}

void ShopBean::addWaiter() {
    haveWaiterNum = std::min(haveWaiterNum + 1, getWaiterMaxNum());
}

bool ShopBean::isWaiterHaveNumMax() const {
    return haveWaiterNum >= getWaiterMaxNum();
}

std::string ShopBean::getWaiterHaveNum() const {
    return fmt::format("{}/{}", haveWaiterNum, getWaiterMaxNum());
}

float ShopBean::getWaiterNumPencent() const {
    // The check for the maximum also prevents a division by zero, since a restaurant with room for
    // no waiters already counts as full.
    return isWaiterHaveNumMax() ? 1 : static_cast<float>(haveWaiterNum) / static_cast<float>(getWaiterMaxNum());
}

int ShopBean::getWaiterMaxNum() const {
    return shopData->waiterMaxNum;
}

ShopBean::Price ShopBean::getWaiterHirePrice() const {
    // The check comes first because `nextWaiter` may be asked only while there is still somebody
    // to hire.
    return isWaiterHaveNumMax() ? Price{} : Price{nextWaiter().priceGolds, nextWaiter().priceGems};
}

bool ShopBean::isUnlockProgress() const {
    return getOpenProgress() >= getWaiterUnlockProgress();
}

int ShopBean::getWaiterUnlockProgress() const {
    return nextWaiter().unlockProgress;
}

const ShopData::WaiterData& ShopBean::nextWaiter() const {
    // The hired count doubles as the index of the next row: with 2 hired, index 2 is the third
    // waiter.
    return shopData->waiterDataList.at(haveWaiterNum);
}

} // namespace game
