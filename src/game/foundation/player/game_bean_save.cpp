// Which of the player's values are saved under which keys, and in which groups.

#include "engine/services/prefs.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/holiday_sign_state.h"
#include "game/foundation/player/saved_group.h"
#include "game/foundation/player/shop_bean_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

using engine::Prefs;
using Json = nlohmann::ordered_json;

constexpr const char* restaurantsKey = "shopBeans";
constexpr const char* newItemsKey = "upgradeItemNewList";
constexpr const char* piggyFinishedKey = "isFinish";
constexpr int lastSignDay = 6;

// No spending goes beyond the purse, whose sums saturate at the largest number it can hold.
constexpr Range purse{0};

// Each group function ties save keys to the live values, and the same definition serves reading
// and saving, so the two cannot drift apart. This one takes its limits from the level table, which
// must be loaded and not empty before the group is built: `std::ranges::max` has no result for an
// empty range. The limit for experience is the largest cost of all levels, not that of the current
// one.
SavedGroup playerGroup() {
    return SavedGroup()
        .number("playerLv", GameBean::playerLv, {0, GameBean::lastPlayerLv()})
        .number("playerExp", GameBean::playerExp, {0, std::ranges::max(GameData::playerlvData.exp)})
        .number("playerGolds", GameBean::playerGolds, purse, GameBean::startingGolds)
        .number("playerGems", GameBean::playerGems, purse)
        .number("useGems", GameBean::totalPrice)
        .number("clickShopTodayCount", GameBean::clickShopTodayCount)
        .number("watchVideoGetPropNum", GameBean::watchVideoGetPropNum)
        .numbers("playerProp", GameBean::playerProp);
}

SavedGroup settingsGroup() {
    return SavedGroup()
        .flag("isSoundOn", GameBean::isSoundOn, true)
        .flag("isMusicOn", GameBean::isMusicOn, true)
        .state("gameLanguage", GameBean::gameLanguage, Language::chinese, Language::english);
}

SavedGroup advertGroup() {
    return SavedGroup().number("adTimes", GameBean::adTimes);
}

// The stamp is a parameter because reading fills `time_ad`, while `saveAdValuesData` passes the
// present moment.
SavedGroup freeGemsGroup(engine::DateTime& savedAt) {
    return SavedGroup()
        .number("adOpenValues", GameBean::adOpenValues)
        .time("time_ad", savedAt)
        .time("adCdTime", GameBean::adCdTime);
}

SavedGroup doubleGoldGroup() {
    return SavedGroup().number("openGetDoubleGoldsNum", GameBean::openGetDoubleGoldsNum);
}

SavedGroup levelVideoGroup() {
    return SavedGroup().number("watchVideoWinNum", GameBean::watchVideoWinNum);
}

SavedGroup rateGroup() {
    return SavedGroup()
        .number("rate_playLevelCount", GameBean::rate_playLevelCount, anyNumber)
        .flag("isRateGame", GameBean::isRateGame);
}

SavedGroup shareGroup() {
    return SavedGroup().flag("isShare", GameBean::isShare);
}

// The flag means something only together with its stamp: `applyDailyResets` clears `isSignToDay`
// once `signTime` lies a day or more back. Whoever changes one must save both, which this group
// does.
SavedGroup signGroup() {
    return SavedGroup()
        .number("signDay", GameBean::signDay, {0, lastSignDay})
        .flag("isSignToDay", GameBean::isSignToDay)
        .time("signTime", GameBean::signTime);
}

SavedGroup loginGroup() {
    return SavedGroup().time("loginGameTime", GameBean::loginGameTime);
}

// The last two arguments of `state` are the first and last enumerators, so a state added after
// `PackState::over` needs a new bound here and in the super-value pack's group.
SavedGroup newbiePackGroup() {
    return SavedGroup()
        .state("showXinshouLibaoState", GameBean::showXinshouLibaoState, PackState::notOffered, PackState::over)
        .time("xinshouLibaoTime", GameBean::xinshouLibaoTime);
}

SavedGroup superValuePackGroup() {
    return SavedGroup()
        .state("showChaozhiLibaoState", GameBean::showChaozhiLibaoState, PackState::notOffered, PackState::over)
        .time("chaozhiLibaoTime", GameBean::chaozhiLibaoTime)
        .number("isFirstShowChaozhi", GameBean::isFirstShowChaozhi, anyNumber);
}

SavedGroup saleGroup() {
    return SavedGroup()
        .flag("showTehuiLibaoState", GameBean::showTehuiLibaoState)
        .flags("isBuytehuiItem", GameBean::isBuytehuiItem)
        .time("tehuiLibaoTime", GameBean::tehuiLibaoTime);
}

SavedGroup holidayGiftGroup() {
    return SavedGroup().flag("isBuyWSJLibao", GameBean::isBuyWSJLibao);
}

// This key and the one of the next group are defined in `ChallengeState`; changing them there cuts
// the player off from the values already saved.
SavedGroup holidayPackGroup() {
    return SavedGroup().number(std::string(ChallengeState::prefs_isBuyLibao), GameBean::isBuySDJLibao);
}

SavedGroup holidayTierGroup() {
    return SavedGroup().flag(std::string(ChallengeState::prefs_isInitLibao), GameBean::isInitSdjLibao);
}

SavedGroup wheelGroup() {
    return SavedGroup()
        .state("isOpenGambling", GameBean::isOpenGambling, WheelState::locked, WheelState::known)
        .number("awheelGetAwradsCount", GameBean::awheelGetAwradsCount)
        .time("awheelTime", GameBean::awheelTime)
        .time("awheelTimeCountDown", GameBean::awheelTimeCountDown);
}

// `gemsDay` runs from 0, no day unlocked, to `packDayCount`, the same ceiling that `catchUp7Day`
// applies.
SavedGroup sevenDayGroup() {
    return SavedGroup()
        .flag("isBuy7Day", GameBean::isBuy7Day)
        .number("buy7DayCount", GameBean::buy7DayCount)
        .number("gemsDay", GameBean::gemsDay, {0, GameBean::packDayCount})
        .time("nextTime", GameBean::nextTime)
        .time("buyTime", GameBean::buyTime)
        .flags("gemsDays_", GameBean::gemsDays);
}

// The limit of `indexPiggy` is worked out while the group is built, so `isBuyPiggy` must have its
// size and `isFinishPiggy` its saved value by then. With 4 jars the index may reach 3, or 4 once
// the bank is finished.
SavedGroup piggyGroup() {
    // Only a finished bank has moved past its last jar.
    const int lastIndex = static_cast<int>(GameBean::isBuyPiggy.size()) - (GameBean::isFinishPiggy ? 0 : 1);
    return SavedGroup()
        .flag(piggyFinishedKey, GameBean::isFinishPiggy)
        .flag("isFirstPiggy", GameBean::isFirstPiggy)
        .number("indexPiggy", GameBean::indexPiggy, {0, lastIndex})
        .number("hadPiggyGems", GameBean::hadPiggyGems)
        .number("lossPiggyGems", GameBean::lossPiggyGems)
        .number("serverGuestPiggy", GameBean::serverGuestPiggy)
        .number("buyPiggyCount", GameBean::buyPiggyCount)
        .numbers("isBuyPiggy_", GameBean::isBuyPiggy, zeroOrOne);
}

void readPiggy() {
    // Sized from the game data first, as both the limit of the index and the number of saved
    // entries depend on it.
    GameBean::isBuyPiggy.assign(GameData::mPiggyBankDic.size(), 0);
    // Read alone before the whole group: with the flag still false, a finished bank of 4 jars
    // would have its saved index 4 judged against a limit of 3.
    SavedGroup().flag(piggyFinishedKey, GameBean::isFinishPiggy).read();
    piggyGroup().read();
}

// A record's place in the array is the restaurant's id, so the order of `shopBeans` must not
// change between saves.
void writeRestaurants() {
    Json records = Json::array();
    for (const ShopBean& shop : GameBean::shopBeans)
        records.push_back(toJson(shop));
    SavedJson::write(restaurantsKey, records);
}

/// Damage must not lock the first restaurant, nor put one that has been played up for sale again.
void reopenOwnedRestaurants() {
    for (ShopBean& shop : GameBean::shopBeans) {
        if (shop.id == 0 || shop.getLevelAllStar() > 0)
            shop.setShopState(ShopState::open);
    }
}

/// Saved records replace the fresh ones; a restaurant that the save does not know stays fresh.
void readRestaurants() {
    const SavedJson document = SavedJson::read(restaurantsKey);
    const std::vector<SavedJson> records = document.elements(GameBean::shopBeans.size());
    // With 3 saved records and 5 restaurants, 3 and 4 keep what `makeRestaurants` gave them.
    for (int id = 0; id < std::ssize(records); ++id) {
        if (const SavedJson record = records[id].object(); record.isPresent())
            GameBean::shopBeans[id] = readShopBean(record, id);
    }
    // Runs on the loaded records, and relies on the player's level having been read already.
    GameBean::setShopState();
    if (document.wasMended()) {
        reopenOwnedRestaurants();
        writeRestaurants();
    }
}

// Only the names in the saved object count; the values beside them are ignored.
void readNewItems() {
    const SavedJson document = SavedJson::read(newItemsKey).object();
    const std::vector<std::string> keys = document.names();
    GameBean::upgradeItemNewList = {keys.begin(), keys.end()};
    if (document.wasMended())
        GameBean::saveUpgradeItemNewList();
}

} // namespace

// Works in three phases: read everything, save the groups that `saveAll` leaves out, then let the
// calendar act. A save placed before its group is read would overwrite the player's progress with
// the defaults.
void GameBean::readGameSave() {
    const SavedGroup firstStartGroup = SavedGroup().flag("isFristInGame", isFristInGame);
    // The braced list builds all its groups before the first one is read, so no limit in it can
    // depend on a value read by another. The piggy bank's does, which is why it is read
    // separately.
    for (const SavedGroup& group :
         {firstStartGroup, playerGroup(), settingsGroup(), advertGroup(), freeGemsGroup(time_ad), doubleGoldGroup(),
          levelVideoGroup(), rateGroup(), shareGroup(), signGroup(), loginGroup(), newbiePackGroup(),
          superValuePackGroup(), saleGroup(), holidayGiftGroup(), holidayPackGroup(), holidayTierGroup(), wheelGroup(),
          sevenDayGroup()})
        group.read();
    readPiggy();
    readRestaurants();
    readNewItems();
    // `saveAll` writes the holiday sign-in too, which must not find it unread.
    HolidaySignState::readSignData();

    isFristInGame = true;
    // The group refers to the flag itself, so it saves the value just set.
    firstStartGroup.save();
    saveADShowTimes();
    save7Day();
    savePiggy();

    gameLanguage = Language::chinese;
    // Compares the stamps read above with today, then renews them, so it must follow the reading.
    // The sale check after it also needs the first restaurant's progress.
    applyDailyResets();
    logicTehuiTime();
    catchUp7Day();
}

void GameBean::savePlayerData() {
    playerGroup().save();
}

// The first two steps only write; the player data goes last, through `save`.
void GameBean::saveGameData() {
    settingsGroup().write();
    writeRestaurants();
    savePlayerData();
}

void GameBean::saveUpgradeItemNewList() {
    // Each key is stored as its own value, the form whose names `readNewItems` takes back.
    Json keys = Json::object();
    for (const std::string& key : upgradeItemNewList)
        keys[key] = key;
    SavedJson::write(newItemsKey, keys);
    Prefs::flush();
}

void GameBean::saveADShowTimes() {
    advertGroup().save();
}

void GameBean::saveAdValuesData() {
    // A local stamp leaves `time_ad` as it was loaded; it has to live until `save` returns.
    engine::DateTime now = engine::DateTime::now();
    freeGemsGroup(now).save();
}

void GameBean::saveWatchVideoNum() {
    doubleGoldGroup().save();
}

void GameBean::saveWatchVideoWinNum() {
    levelVideoGroup().save();
}

void GameBean::saveRateData() {
    rateGroup().save();
}

void GameBean::saveShareStateData() {
    shareGroup().save();
}

void GameBean::saveSignData() {
    signGroup().save();
}

void GameBean::saveLoginGameTime() {
    loginGroup().save();
}

void GameBean::saveXinshouLibao() {
    newbiePackGroup().save();
}

void GameBean::saveChaozhiLibao() {
    superValuePackGroup().save();
}

void GameBean::saveLibaoData() {
    saleGroup().save();
}

void GameBean::saveWSJLibao() {
    holidayGiftGroup().save();
}

void GameBean::saveSDJLibao() {
    holidayPackGroup().save();
}

void GameBean::saveInitSDJLibao() {
    holidayTierGroup().save();
}

void GameBean::saveAwheelData() {
    wheelGroup().save();
}

void GameBean::save7Day() {
    sevenDayGroup().save();
}

void GameBean::savePiggy() {
    piggyGroup().save();
}

// `saveGameData` covers the settings, the restaurants and the player data, so these need no calls
// of their own.
void GameBean::saveAll() {
    saveAwheelData();
    saveSignData();
    saveWatchVideoNum();
    saveShareStateData();
    saveRateData();
    saveAdValuesData();
    saveChaozhiLibao();
    saveXinshouLibao();
    saveLibaoData();
    saveSDJLibao();
    saveWSJLibao();
    saveUpgradeItemNewList();
    saveGameData();
    saveLoginGameTime();
    HolidaySignState::saveSignData();
}

} // namespace game
