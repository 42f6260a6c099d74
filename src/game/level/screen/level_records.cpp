/*
 * Turns a finished level into lasting progress: gold, stars, task counts, statistics and offers of
 * packs. recordResult handles wins and losses alike, while recordStars stores the stars and
 * compares progress before and after to find what is new. Both work on the restaurant and level
 * currently selected in GameBean, so the selection must not change before they run. Offers and
 * notices for the restaurant screen are left as flags on RestaurantScreen, and each of the two
 * functions ends by saving the game data.
 */
#include "game/level/screen/level_records.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/market_window.h"
#include "game/foundation/ui/restaurant_screen.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/context/game_manager.h"
#include "game/level/context/sprint_progress.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

using Keys = std::span<const char* const>;

// Restaurant tasks, one key for each restaurant.
constexpr std::array serveAllStreaks{"0_28", "1_25", "2_15", "3_15", "4_15", "5_15"};
// This table and its neighbours are read through ofThisRestaurant, so the position of a key is the
// number of its restaurant.
constexpr std::array serveAllCounts{"0_2", "1_2", "2_18", "3_18", "4_18", "5_18"};
constexpr std::array allTippedCounts{"0_5", "1_5", "2_21", "3_21", "4_21", "5_21"};

// Achievements.
constexpr std::array threeStarLevels{"task_27", "task_28", "task_29", "task_65", "task_68", "task_77"};
constexpr std::string_view levelsWon = "task_79";
constexpr std::string_view tipsEarned = "task_9";
constexpr std::string_view goldEarned = "task_71";
constexpr std::string_view noBurnStreak = "task_38";
constexpr std::string_view nobodyAngryStreak = "task_84";

/// The food truck's level after which the player may be asked for a rating.
constexpr std::size_t ratingLevel = 7;
constexpr int newbiePackLevels = 3;

// The index is not checked, so select_chapter must lie between 0 and 5 for these tables of six
// keys. A new restaurant needs an entry in each of them.
const char* ofThisRestaurant(Keys keys) {
    return keys[static_cast<std::size_t>(GameBean::select_chapter)];
}

std::string levelName() {
    return KVPlatform::shortLevelName(GameBean::select_chapter, GameBean::select_level);
}

// Tips and takings are added as amounts, whereas the won level is reported without one.
void recordWin(const LevelResult& result) {
    SdkContorl::ShowInterstitial(ADPlatform::PAGE_SUCCESS);
    SprintProgress::made.raise(SprintGoal::wonLevels, 1);
    TaskShop::updateAchievementTask(levelsWon);
    KVPlatform::StatisticsFinishLevel(levelName());
    KVPlatform::CustomEventLevelSuccess("level_" + levelName(), result.stars, GameManager::instance->unservedGuests(),
                                        GameBean::getShopBean().getLevelCompleteValue());
    TaskShop::updateAchievementTask(tipsEarned, result.tips);
    TaskShop::updateAchievementTask(goldEarned, result.takings);
}

void recordLoss(const LevelResult& result) {
    KVPlatform::StatisticsFailLevel(levelName());
    KVPlatform::CustomEventLevelFail("level_" + levelName(), GameManager::instance->unservedGuests(),
                                     result.failPercent);
    // Reminds the player of a pack that is already on offer, and only after a loss without stars.
    // The draw may also set the flag to false.
    if (GameBean::showXinshouLibaoState == PackState::onOffer && result.stars == 0)
        RestaurantScreen::isShowXinshou = Random::range(0, 2) == 0;
}

// The pack is offered once: a first offer sets both the state and isFirstShowChaozhi, and either
// one blocks the next. The state is set and the timer restarted before the market window is told
// to count down and show it.
void offerSuperValuePack() {
    if (GameBean::isFirstShowChaozhi || GameBean::showChaozhiLibaoState != PackState::notOffered)
        return;
    GameBean::showChaozhiLibaoState = PackState::onOffer;
    GameBean::superValuePackTimer().restart();
    GameBean::isFirstShowChaozhi = true;
    MarketWindow::instance->doCutChaozhiLibaoTime();
    MarketWindow::instance->showChaozhiLibao();
    GameBean::saveChaozhiLibao();
}

// Once the state has left notOffered, later calls do nothing, so recordStars may call this after
// each level that qualifies.
void offerNewbiePack() {
    if (GameBean::showXinshouLibaoState != PackState::notOffered)
        return;
    GameBean::showXinshouLibaoState = PackState::onOffer;
    GameBean::newbiePackTimer().restart();
    RestaurantScreen::isShowXinshou = true;
    GameBean::saveXinshouLibao();
}

void recordService() {
    const bool missedSomeone = GameManager::instance->unservedGuests() > 0;
    // Reported even when a customer was missed, with the flag saying so, because a streak has to
    // hear of failures too. The plain counts below hear only of levels where all were served.
    TaskShop::updateChapterTask(ofThisRestaurant(serveAllStreaks), 1, missedSomeone);
    if (missedSomeone)
        return;
    TaskShop::updateChapterTask(ofThisRestaurant(serveAllCounts));
    if (GameManager::guestTipCount == GameManager::instance->data_guestMaxNum)
        TaskShop::updateChapterTask(ofThisRestaurant(allTippedCounts));
}

// Marks the items whose unlock level lies above the old progress and not above the new one. Going
// from 4 to 6 marks those at 5 and 6, but not those at 4, which were open before. Unchanged
// progress marks nothing.
void markNewItems(int progressBefore, int progress) {
    for (const ShopUpgradeData& item : GameData::itemsOf(GameBean::select_chapter)) {
        if (item.unlockLevel > progressBefore && item.unlockLevel <= progress) {
            GameBean::upgradeItemNewList.insert(item.key);
            GameBean::saveUpgradeItemNewList();
        }
    }
}

} // namespace

// A booster's stock and its chosen flag share one index. The stock stops at 0, and this function
// does not save the change itself.
void useUpBoosters() {
    for (std::size_t booster = 0; booster < GameBean::playerProp.size(); ++booster) {
        int& stock = GameBean::playerProp.at(booster);
        if (PropManager::selectPropList.at(booster))
            stock = std::max(stock - 1, 0);
    }
}

void countTowardsRating() {
    // Looks at restaurant 0 whichever one is being played, and at index 7, its eighth level. Until
    // that level has a star, or once isRateGame is set, the count stands still.
    if (!GameBean::isRateGame && GameBean::getShopBean(0).level_stars.at(ratingLevel) > 0)
        --GameBean::rate_playLevelCount;
}

// Takings are paid after a loss as well. The super value pack is tried after any result below full
// stars, and the save comes last so that it follows all the changes made here.
void recordResult(const LevelResult& result) {
    GameBean::addPlayerGolds(result.takings, true);
    if (result.isWin)
        recordWin(result);
    else
        recordLoss(result);
    if (result.stars < ShopBean::maxStars)
        offerSuperValuePack();
    recordService();
    // Both streaks are reported after each result, with the flag telling whether this level broke
    // the rule.
    TaskShop::updateAchievementTask(noBurnStreak, 1, result.isBurned);
    TaskShop::updateAchievementTask(nobodyAngryStreak, 1, result.isLoseAGuest);
    RestaurantScreen::isShowAds = true;
    GameBean::saveGameData();
}

void recordStars(int stars) {
    ShopBean& restaurant = GameBean::getShopBean();
    const bool hasNextLevel = GameBean::select_level + 1 < GameData::getLevelData().getLevelMax();
    // Must run before setLevelStar, since it asks whether the level had no star so far. With 10
    // levels, index 8 still has a next level (9 < 10), but index 9 has none.
    if (stars > 0 && restaurant.getLevelStar() == 0 && hasNextLevel)
        RestaurantScreen::isOpenNewLevel = true;

    // Read before the stars are stored; afterwards the old progress would be lost and markNewItems
    // would find nothing.
    const int progressBefore = restaurant.getOpenProgress();
    restaurant.setLevelStar(stars);
    markNewItems(progressBefore, restaurant.getOpenProgress());
    if (restaurant.getOpenProgress() >= newbiePackLevels)
        offerNewbiePack();
    TaskShop::updateAchievementTask(ofThisRestaurant(threeStarLevels), restaurant.get3StarCount());
    GameBean::saveGameData();
}

} // namespace game
