/*
 * Fills the static tables of GameData from the data folder and checks that they fit together.
 * Loading runs through a fixed list of steps that append to shared static lists, so a second run
 * would add to the first. Their order matters: item texts come before the restaurants, whose items
 * look them up, and the checks that compare tables come after the restaurants, whose data they
 * read. Lookups start the load themselves, so they do not depend on a component having woken
 * first.
 */
#include "game/foundation/data/game_data.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/scenes/schema.h"
#include "game/foundation/data/data_files.h"
#include "game/foundation/data/guest_data.h"

namespace game {

namespace {

const engine::Registered<GameData> registered{"GameData"};

/// The town shows this many, and each has a level scene, tasks and days of the holiday events.
constexpr std::size_t restaurantCount = 6;
/// The achievements count three stars in all of them, and each challenge set-up holds the stars of as many.
constexpr std::size_t levelsPerRestaurant = 40;
/// The waiters' panel has a place for each.
constexpr std::size_t waitersPerRestaurant = 4;
constexpr std::size_t boosterCount = 3;
// Each stake is also the suffix of its slot file, as in "Wheel/slots_5", and the order here is the
// order of the slots in the flat lists.
constexpr std::array wheelStakes{1, 5, 10};

void loadTips() {
    const TextTable tips = loadTable("loadingTips", TextTable::Header::none);
    tips.requireRows(1);
    // Both lists grow by one entry for each row, so one index finds the same tip in either
    // language.
    for (const TableRow& row : tips) {
        GameData::tips_cn.push_back(row.text(0));
        GameData::tips_en.push_back(row.text(1));
    }
}

void loadItemTexts() {
    for (const TableRow& row : loadTable("itemInfors")) {
        GameData::ItemInfor texts{row.text(1), row.texts(2), row.text(3), row.texts(4)};
        // emplace leaves an earlier entry in place and returns false in second, which is how a
        // repeated key shows up.
        if (!GameData::itemInforList.emplace(row.text(0), std::move(texts)).second)
            row.fail(0, "another row has this key");
    }
}

// The caller passes the same set for each restaurant, so a key must be unique across all of them.
// findItem relies on this, as it searches by key alone and returns the first match.
GameData::ShopUpgradeList loadItems(int chapter, std::set<std::string>& usedKeys) {
    GameData::ShopUpgradeList items{std::to_string(chapter)};
    for (const TableRow& row : loadTable(shopTableName(chapter, "items"))) {
        const ShopUpgradeData& item = items.list.emplace_back(row);
        if (!usedKeys.insert(item.key).second)
            row.fail(0, "another item has this key");
        // Works only after loadItemTexts has filled the map; before that, the first item would be
        // refused.
        if (!GameData::itemInforList.contains(item.key))
            row.fail(0, "itemInfors has no texts for this key");
    }
    return items;
}

void loadRestaurants() {
    const TextTable restaurants = loadTable("restaurants");
    restaurants.requireRows(restaurantCount);
    std::set<std::string> usedKeys;
    // The chapter is the row's position and not its id column, so the order of the rows decides
    // which Shop_ folder belongs to which restaurant and the index in all three lists.
    for (int chapter = 0; chapter < static_cast<int>(restaurants.size()); ++chapter) {
        const TextTable waiters = loadTable(shopTableName(chapter, "waiters"));
        waiters.requireRows(waitersPerRestaurant);
        GameData::shopDataList.emplace_back(restaurants[chapter], waiters);
        const TextTable levels = loadTable(shopTableName(chapter, "levels"));
        levels.requireRows(levelsPerRestaurant);
        GameData::levelDataList.emplace_back(levels);
        GameData::shopUpgradeList.push_back(loadItems(chapter, usedKeys));
    }
}

/// Every restaurant can be bought once the player has reached its level, so the levels go that far.
void checkPlayerLevels(const TextTable& playerLevels) {
    // The row count required by loadRestaurants keeps this list from being empty, so the iterator
    // can be dereferenced.
    const auto latest = std::ranges::max_element(GameData::shopDataList, {}, &ShopData::unlockCondition);
    // Player levels count from 1, so the number of rows is also the highest level: with 30 rows, a
    // restaurant bought at level 30 passes and one at level 31 fails.
    if (latest->unlockCondition > static_cast<int>(playerLevels.size()))
        playerLevels.fail(fmt::format("the levels end at {}, and restaurant {} is bought at level {}",
                                      playerLevels.size(), latest - GameData::shopDataList.begin() + 1,
                                      latest->unlockCondition));
}

/// A level whose guests cannot be read would otherwise end the game only once the level is played.
void checkGuestFiles() {
    // Both numbers in a guest file's name count from 0 while its folder counts from 1: the fourth
    // level of the first restaurant is "Shop_1/guest_0_3".
    for (int chapter = 0; chapter < static_cast<int>(GameData::levelDataList.size()); ++chapter) {
        const LevelData& levels = GameData::levelDataList[chapter];
        for (int level = 0; level < levels.getLevelMax(); ++level)
            GuestData::check(shopTableName(chapter, fmt::format("guest_{}_{}", chapter, level)),
                             levels.guestMaxNum.at(static_cast<std::size_t>(level)));
    }
}

void loadBoosters() {
    const TextTable boosters = loadTable("boosters");
    boosters.requireRows(boosterCount);
    for (const TableRow& row : boosters)
        GameData::playerPropDataList.push_back({row.integer(0), row.integer(1), row.integer(2), row.integer(3),
                                                row.text(4), row.text(5), row.text(6), row.text(7)});
}

void loadWheel() {
    const TextTable oddsTable = loadTable("Wheel/odds");
    // Here the array sets the size and not the file: three rows of ten columns are read, a row for
    // each entry of awheelOddsList.
    for (std::size_t row = 0; row < GameData::awheelOddsList.size(); ++row) {
        auto& odds = GameData::awheelOddsList[row].odds;
        for (std::size_t slot = 0; slot < odds.size(); ++slot)
            odds[slot] = oddsTable[row].integer(slot);
    }
    // The stakes share three flat lists, one after another. With ten rows in each file, slot 3 of
    // the second stake, counted from 0, stands at 1 * 10 + 3 = 13.
    for (const int stake : wheelStakes) {
        const TextTable slots = loadTable(fmt::format("Wheel/slots_{}", stake));
        slots.requireRows(GameData::awheelOddsList.front().odds.size());
        for (const TableRow& row : slots) {
            GameData::awheelSlotAwradType.push_back(row.integer(0));
            GameData::awheelValue.push_back(row.integer(1));
            GameData::awheelSlotAwradShowNum.push_back(row.integer(2));
        }
    }
}

void loadJars() {
    constexpr std::string_view file = "piggyBank.json";
    GameData::mPiggyBankDic = parseJars(dataPath(file), loadDataText(file));
}

void loadAllTables() {
    // The table itself is kept until checkPlayerLevels, which needs it to report an error in the
    // right file.
    const TextTable playerLevels = loadTable("playerLevels");
    GameData::playerlvData = PlayerLvData(playerLevels);
    loadTips();
    loadItemTexts();
    loadRestaurants();
    checkPlayerLevels(playerLevels);
    checkGuestFiles();
    loadBoosters();
    loadWheel();
    loadJars();
}

} // namespace

// The static local makes the first call do the work, while a call from another thread waits until
// it is done. Later calls only test the stored result.
void GameData::loadGameData() {
    // A failed load leaves the tables half filled, so it is never tried again: every caller gets the same error.
    static const std::exception_ptr failure = []() -> std::exception_ptr {
        try {
            loadAllTables();
            return nullptr;
        } catch (const TableError&) {
            return std::current_exception();
        }
    }();
    if (failure)
        std::rethrow_exception(failure);
}

// The pointer leads into the loaded lists, so nothing may be added to them or removed after the
// load.
const ShopUpgradeData* GameData::findItem(std::string_view key) {
    loadGameData();
    for (const ShopUpgradeList& items : shopUpgradeList)
        for (const ShopUpgradeData& item : items.list)
            if (item.key == key)
                return &item;
    return nullptr;
}

} // namespace game
