#pragma once

#include "engine/objects/component.h"
#include "engine/services/date_time.h"
#include "game/foundation/player/saved_timer.h"
#include "game/foundation/player/shop_bean.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace game {

enum class Language { chinese, english };

/// The life of a pack that is offered for a limited time.
enum class PackState { notOffered = -1, onOffer = 0, over = 1 };

/// The lucky wheel opens after enough levels; `known` is its state from the following day on.
enum class WheelState { locked, opened, known };

/// The player's whole progress, read from the save when the game starts.
///
/// Nothing is saved implicitly: whoever changes a value calls the save routine of its group.
/// "Libao" is a gift pack: "xinshou" the newbie's, "chaozhi" the super-value one, "tehui" the weekly sale,
/// "WSJ" the one-off holiday gift and "SDJ" the three-tier holiday pack.
class GameBean : public engine::Component {
public:
    static constexpr int startingGolds = 800;
    static constexpr int boosterCount = 3;
    static constexpr int saleItemCount = 5;
    static constexpr int packDayCount = 7;

    // What is being played; never saved.
    static inline int select_chapter = 0;
    static inline int select_level = 0;
    /// The player levelled up during a level, which the restaurant screen has yet to show.
    static inline bool isGameHUDLvUp = false;

    static void setSelectLevel(int chapterIndex, int levelIndex);

    // Purse, experience and boosters.
    /// Counted from 0; the player sees one more.
    static inline int playerLv = 0;
    static inline int playerExp = 0;
    static inline int playerGolds = 0;
    static inline int playerGems = 0;
    /// What the offers taken so far were worth, which picks the tier of later packs.
    static inline int totalPrice = 0;
    static inline int clickShopTodayCount = 0;
    static inline std::array<int, boosterCount> playerProp{};
    static inline int watchVideoGetPropNum = 0;
    static constexpr int watchVideoGetPropMax = 3;

    /// A negative value spends; the caller tests the balance first. `isUpdate` redraws the interface.
    static void addPlayerGolds(int value, bool isUpdate);
    static void addPlayerGems(int value, bool isUpdate);
    static int lastPlayerLv();
    /// Does not save.
    static void addPlayerExp(int exp, bool isUpdate);
    static void showLvUp();
    static void savePlayerData();

    // Settings and restaurants.
    static inline Language gameLanguage = Language::chinese;
    static inline bool isSoundOn = true;
    static inline bool isMusicOn = true;
    static inline std::vector<ShopBean> shopBeans;

    static bool isEnglish() { return gameLanguage == Language::english; }
    /// The record in use: the selected restaurant's, or the prepared one of a challenge level.
    static ShopBean& getShopBean();
    static ShopBean& getShopBean(int chapter);
    /// The last restaurant that is open.
    static ShopBean& getLastShopBean();
    /// Puts every restaurant that the player's level has reached up for sale.
    static void setShopState();
    /// Saves this group and the player data.
    static void saveGameData();

    /// The keys of the upgrade items that were unlocked since the upgrade list was last shown.
    static inline std::set<std::string> upgradeItemNewList;
    static void saveUpgradeItemNewList();

    /// Levels won since the last interstitial advert.
    static inline int adTimes = 0;
    static void saveADShowTimes();

    // Free gems by video.
    static inline int adOpenValues = 0;
    static constexpr int adOpenMaxValues = 5;
    static inline engine::DateTime time_ad;
    /// The end of the cool-down, on the device clock.
    static inline engine::DateTime adCdTime;
    static void saveAdValuesData();
    static SavedTimer freeGemsCoolDown();

    // Videos in and after a level.
    /// Levels left until the double-gold video is offered again.
    static inline int openGetDoubleGoldsNum = 0;
    static constexpr int noWatchVideoNumMin = 2;
    static constexpr int noWatchVideoNumMax = 4;
    static void saveWatchVideoNum();
    static inline int watchVideoWinNum = 0;
    static constexpr int watchVideoWinMax = 7;
    static void saveWatchVideoWinNum();

    // Rating and sharing.
    static inline bool isRateGame = false;
    /// Levels to play before the rating prompt comes again.
    static inline int rate_playLevelCount = 0;
    static void saveRateData();
    /// The reward for sharing was paid.
    static inline bool isShare = false;
    static void saveShareStateData();

    // The daily sign-in, on the game clock.
    static inline int signDay = 0;
    static inline bool isSignToDay = false;
    static inline engine::DateTime signTime;
    static void saveSignData();
    static inline engine::DateTime loginGameTime;
    static void saveLoginGameTime();

    // The newbie pack; like the next two it ends by the device clock.
    static inline PackState showXinshouLibaoState = PackState::notOffered;
    static inline engine::DateTime xinshouLibaoTime;
    static void saveXinshouLibao();
    static SavedTimer newbiePackTimer();

    // The super-value pack.
    static inline PackState showChaozhiLibaoState = PackState::notOffered;
    static inline engine::DateTime chaozhiLibaoTime;
    /// It has been offered since the last daily reset.
    static inline bool isFirstShowChaozhi = false;
    static void saveChaozhiLibao();
    static SavedTimer superValuePackTimer();

    // The weekly sale.
    /// A sale window is open.
    static inline bool showTehuiLibaoState = false;
    static inline std::array<bool, saleItemCount> isBuytehuiItem{};
    static inline engine::DateTime tehuiLibaoTime;
    /// The sale panel has opened by itself in this run.
    static inline bool isFirstShow = false;
    /// Closes a sale window that has ended, or opens one during the sale hours.
    static void logicTehuiTime();
    static void saveLibaoData();
    /// The open sale window.
    static SavedTimer saleTimer();

    // The holiday packs.
    static inline bool isBuyWSJLibao = false;
    static void saveWSJLibao();
    /// The three-tier pack's first tier was picked.
    static inline bool isInitSdjLibao = false;
    static void saveInitSDJLibao();
    /// The tier on offer.
    static inline int isBuySDJLibao = 0;
    static void saveSDJLibao();

    // The lucky wheel.
    static inline WheelState isOpenGambling = WheelState::locked;
    /// Spins rewarded today.
    static inline int awheelGetAwradsCount = 0;
    static inline engine::DateTime awheelTime;
    /// The end of the video spin's cool-down, on the game clock.
    static inline engine::DateTime awheelTimeCountDown;
    static void saveAwheelData();
    static SavedTimer wheelVideoCoolDown();

    // The seven-day pack.
    static inline bool isBuy7Day = false;
    static inline int buy7DayCount = 0;
    /// The days unlocked so far.
    static inline int gemsDay = 0;
    /// Per day, whether its gems were claimed.
    static inline std::array<bool, packDayCount> gemsDays{};
    static inline engine::DateTime buyTime;
    static inline engine::DateTime nextTime;
    static void save7Day();
    /// Until the next day unlocks.
    static SavedTimer nextDayTimer();

    // The piggy bank.
    /// Its help has been seen.
    static inline bool isFirstPiggy = false;
    static inline bool isFinishPiggy = false;
    /// The current jar.
    static inline int indexPiggy = 0;
    static inline int hadPiggyGems = 0;
    /// Gems lost while the jar was full.
    static inline int lossPiggyGems = 0;
    /// Customers served towards the next gem.
    static inline int serverGuestPiggy = 0;
    static inline int buyPiggyCount = 0;
    /// Per jar, 1 once it was bought.
    static inline std::vector<int> isBuyPiggy;
    static void savePiggy();

    /// True until the game has started once.
    static bool getIsFristInGame() { return !isFristInGame; }
    /// Saves every group but the seven-day pack, the piggy bank and the advert counter.
    static void saveAll();

private:
    void wake() override;

    static void makeRestaurants();
    static void readGameSave();
    static void applyDailyResets();
    static void catchUp7Day();

    static inline bool isFristInGame = false;
};

} // namespace game
