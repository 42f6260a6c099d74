// What lessons, tasks and screens rely on in the tables and the generated levels.
#include <numeric>
#include <set>

#include "game/foundation/data/data_files.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/data/guest_data.h"
#include "recipes.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum FoodType;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using Items = std::vector<const ShopUpgradeData*>;

constexpr int restaurants = 6;
constexpr int levelsEach = 40;

// Throws for an unknown key, so the failure names the key instead of following a null pointer.
// Callers keep the address of the result and compare it with addresses from itemsOf, so it has to
// stay a reference to the GameData entry, not to a copy.
const ShopUpgradeData& item(std::string_view key) {
    if (const ShopUpgradeData* found = GameData::findItem(key))
        return *found;
    throw std::runtime_error(fmt::format("no item {}", key));
}

// Loads by table name, so the challenge mode, which redirects GuestData(chapter, level), cannot
// change what is checked here. Chapter 2, level 14 reads guest_2_14.
GuestData guestsOf(int chapter, int level) {
    return GuestData(loadTable(shopTableName(chapter, fmt::format("guest_{}_{}", chapter, level))));
}

/// The items that go into an ordered food. Fails the test when no kitchen could make it.
Items ingredients(FoodType food, const std::vector<int>& steps) {
    const recipes::Recipe& recipe = recipes::all().at(food);
    Items items{&item(recipe.plate)};
    if (!recipe.base.empty())
        items.push_back(&item(recipe.base));
    if (recipe.listed.empty()) {
        EXPECT_THAT(steps, ElementsAre(0));
        return items;
    }
    EXPECT_EQ(steps.size(), recipe.listed.size());
    for (std::size_t step = 0; step < recipe.listed.size(); ++step)
        if (steps.at(step) == 1)
            items.push_back(&item(recipe.listed[step]));
    // Counts the steps taken from `from` up to before `to`. With one fixed step and two choices,
    // firstChoice is 1 and choiceEnd is 3, so the steps 1 0 1 0 give one taken step in the fixed
    // part and one among the choices, as wanted. Steps from choiceEnd on are optional and go
    // unchecked.
    const auto taken = [&](int from, int to) { return std::count(steps.begin() + from, steps.begin() + to, 1); };
    EXPECT_EQ(taken(0, recipe.firstChoice), recipe.firstChoice);
    // The min covers foods whose steps are all optional: choiceEnd is 0 there, so no choice is
    // expected.
    EXPECT_EQ(taken(recipe.firstChoice, recipe.choiceEnd), std::min(recipe.choiceEnd, 1));
    return items;
}

// type and Seasoning run in parallel, one list of steps for each food. Repeats stay in the result,
// because salesAt has to count an ingredient as often as it is ordered.
Items ingredients(const GuestData& guests) {
    Items items;
    for (const GuestData::GuestWantFood& order : guests.guestWantFood)
        for (std::size_t food = 0; food < order.type.size(); ++food)
            std::ranges::copy(ingredients(order.type[food], order.Seasoning[food]), std::back_inserter(items));
    return items;
}

/// What the orders of a level sell for with every item at one upgrade level, without tips.
int salesAt(const GuestData& guests, int lv) {
    int sales = 0;
    for (const ShopUpgradeData* ingredient : ingredients(guests))
        sales += ingredient->priceAt(lv);
    return sales;
}

// Adds up in int because of the initial 0, so float values would lose their fraction at each step;
// the customers' delays are added from a float start instead.
int sum(const auto& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// Runs the check on all 240 levels. An ASSERT inside the check leaves only that one call, so the
// remaining levels are still looked at. The LevelData covers the whole restaurant and has to be
// indexed by level, while the GuestData is a temporary that ends with the call.
void forEachLevel(const std::function<void(int chapter, int level, const LevelData&, const GuestData&)>& check) {
    for (int chapter = 0; chapter < restaurants; ++chapter)
        for (int level = 0; level < levelsEach; ++level) {
            SCOPED_TRACE(fmt::format("restaurant {}, level {}", chapter + 1, level));
            check(chapter, level, GameData::levelDataList.at(chapter), guestsOf(chapter, level));
        }
}

class Content : public test::GameTest {
protected:
    void SetUp() override { bootScene("tables"); }
};

TEST_F(Content, SixRestaurantsHaveFortyWellFormedLevels) {
    ASSERT_THAT(GameData::shopDataList, SizeIs(restaurants));
    forEachLevel([](int chapter, int level, const LevelData& table, const GuestData& guests) {
        ASSERT_EQ(table.getLevelMax(), levelsEach);
        EXPECT_EQ(table.chapterIndex[level], chapter);
        EXPECT_EQ(table.levelIndex[level], level);
        EXPECT_THAT(guests.guestWantFood, SizeIs(table.guestMaxNum[level]));
        EXPECT_THAT(table.guestMaxNum[level], AllOf(Ge(level < levelsEach - 1 ? 4 : 18), Le(level == 0 ? 5 : 24)));
        EXPECT_THAT(table.openTime[level], AllOf(Ge(60), Le(180)));
        // The delays add up to the arrival of the last customer, who must still have more than 20
        // left: with an openTime of 60 they have to sum to less than 40. The float start value
        // keeps the fractions.
        EXPECT_LT(std::accumulate(guests.guestShowCD.begin(), guests.guestShowCD.end(), 20.0F), table.openTime[level]);
        EXPECT_GE(table.tip[level], 6);
        EXPECT_GT(table.getExp[level], 0);
    });
}

TEST_F(Content, EveryOrderCanBeMadeAndEveryNewFoodIsOrdered) {
    forEachLevel([](int chapter, int level, const LevelData& table, const GuestData& guests) {
        const Items ordered = ingredients(guests);
        for (const ShopUpgradeData* ingredient : ordered) {
            EXPECT_THAT(ingredient->key, testing::StartsWith(fmt::format("{}_", chapter)));
            EXPECT_LE(ingredient->unlockLevel, level) << ingredient->key;
        }
        for (const ShopUpgradeData& food : GameData::itemsOf(chapter)) {
            if (food.type != ItemKind::food || food.unlockLevel != level)
                continue;
            EXPECT_THAT(ordered, testing::Contains(&food)) << food.key;
            // On level 0 newFood must stay negative although foods unlock there; on a later level
            // that unlocks a food it must hold an index.
            EXPECT_EQ(table.newFood[level] >= 0, level > 0);
        }
        if (table.newFood[level] >= 0) {
            // newFood is a position in itemsOf, not the number in the key: position 0 of the first
            // restaurant is 0_1, not 0_0.
            EXPECT_THAT(ordered, testing::Contains(&GameData::itemsOf(chapter).at(table.newFood[level])));
        }
    });
}

TEST_F(Content, FoodsAndTheirStationsComeAtTheLevelsOfTheirLessons) {
    // Each entry is a level and the keys that unlock on it. A key is the chapter and the item's
    // number, so 2_5 belongs to the third restaurant. Items that are not listed are not checked
    // here.
    const std::vector<std::pair<int, std::string>> introductions{
        {0, "0_0 0_1 0_2 0_3 0_4 0_5 1_0 1_2 1_3 1_4 2_0 2_1 2_2 2_6 3_0 3_1 3_2 3_4 4_0 4_1 4_2 4_3 5_0 5_1 5_3"},
        {3, "2_5"},
        {4, "0_6 0_7 0_8 0_9 3_6 3_8 3_9"},
        {5, "4_7 4_8 4_9 4_15"},
        {6, "5_4 5_5 5_6"},
        {8, "0_10 2_3 2_10"},
        {9, "1_8 1_9"},
        {10, "3_11 3_12 4_11"},
        {12, "5_7 5_8"},
        {13, "0_11"},
        {14, "2_13"},
        {16, "0_12"},
        {18, "5_9 5_10 5_11"},
        {23, "0_13 0_14"},
        {24, "4_16 4_18"},
    };
    for (const auto& [level, keys] : introductions)
        for (const std::string& key : words(keys))
            EXPECT_EQ(item(key).unlockLevel, level) << key;

    // Pineapple on the rice has no item of its own.
    const auto wantsPineappleOnRice = [](int level) {
        // The type is tested before the step, because a food without listed steps has a single
        // entry and index 2 would lie outside it.
        return std::ranges::any_of(guestsOf(5, level).guestWantFood, [](const GuestData::GuestWantFood& order) {
            for (std::size_t food = 0; food < order.type.size(); ++food)
                if (order.type[food] == shop6_boluofan && order.Seasoning[food][2] == 1)
                    return true;
            return false;
        });
    };
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(wantsPineappleOnRice(level), level == 10) << level;
}

TEST_F(Content, ALessonsCustomerComesEarlyAndOrdersOnlyItsDish) {
    // chapter, level and customer are all zero-based. steps has one entry for each listed step, 1
    // when it is taken, or a single 0 for a food without any.
    struct Lesson {
        int chapter, level, customer;
        FoodType food;
        std::vector<int> steps;
    };
    const std::vector<Lesson> lessons{
        {0, 0, 0, sanmingzhi, {0, 0}},
        {0, 0, 1, kele, {0}},
        {0, 4, 0, wanzi, {0, 0}},
        {2, 0, 0, shop3_IceCream, {1, 1, 0, 0, 0, 0, 0, 0}},
        {2, 3, 0, shop3_IceCream, {1, 1, 0, 0, 0, 1, 0, 0}},
        {2, 8, 0, shop3_candy_yellow, {0}},
        {2, 14, 0, shop3_mask, {0}},
        {3, 0, 0, shop4_jianbing, {1, 0, 0, 0}},
        {3, 4, 0, shop4_zhajiangmian, {1, 0, 0}},
        {3, 10, 0, shop4_zhajiangmian, {1, 1, 0}},
        {4, 0, 0, shop5_shousi, {1, 0, 0, 0, 0, 0}},
    };
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(fmt::format("restaurant {}, level {}", lesson.chapter + 1, lesson.level));
        const GuestData guests = guestsOf(lesson.chapter, lesson.level);
        EXPECT_THAT(guests.guestWantFood[lesson.customer].type, ElementsAre(lesson.food));
        EXPECT_THAT(guests.guestWantFood[lesson.customer].Seasoning, ElementsAre(lesson.steps));
        EXPECT_THAT(guests.guestShowCD[lesson.customer], AllOf(Ge(1), Le(3)));
    }
}

TEST_F(Content, EveryUpgradeIsDescribedAndCanBeFelt) {
    for (int chapter = 0; chapter < restaurants; ++chapter) {
        const std::vector<ShopUpgradeData>& items = GameData::itemsOf(chapter);
        EXPECT_EQ(std::ranges::count(items, ItemKind::decoration, &ShopUpgradeData::type), 5);
        // The five decorations hold five keys in a row; an item added later takes a key after them.
        const auto firstDecoration = std::ranges::find(items, ItemKind::decoration, &ShopUpgradeData::type);
        // substr(2) drops the chapter digit and the underscore, so this relies on one-digit
        // chapters. In the first restaurant 0_16 gives 16, and the decorations have to be 16 to 20
        // with no other kind of item among them.
        const int firstDecorationNumber = std::stoi(firstDecoration->key.substr(2));
        for (const ShopUpgradeData& upgrade : items) {
            SCOPED_TRACE(upgrade.key);
            const bool isDecoration = upgrade.type == ItemKind::decoration;
            const int number = std::stoi(upgrade.key.substr(2));
            EXPECT_EQ(number >= firstDecorationNumber && number < firstDecorationNumber + 5, isDecoration);
            ASSERT_EQ(upgrade.maxLevel, 3);
            EXPECT_LT(upgrade.unlockLevel, levelsEach);
            EXPECT_THAT(std::set(upgrade.spx_icon.begin(), upgrade.spx_icon.end()), SizeIs(4));
            EXPECT_THAT(upgrade.makeTime, Each(AllOf(Ge(2), Le(7))));
            const GameData::ItemInfor& texts = GameData::itemInforList.at(upgrade.key);
            EXPECT_THAT((std::array{texts.name_cn, texts.name_en}), Each(Not(IsEmpty())));
            ASSERT_THAT((std::array{texts.infor_cn, texts.infor_en}), Each(AllOf(SizeIs(4), Each(Not(IsEmpty())))));

            // Adds the four kinds of bonus into one number, so that levels can be compared
            // whichever kind an item gives, and a decoration's text can be checked against the
            // same number.
            const auto bonus = [&](int lv) {
                using enum DecorateBonus;
                return sum(std::array{upgrade.bonusAt(tip, lv), upgrade.bonusAt(waitTime, lv),
                                      upgrade.bonusAt(patience, lv), upgrade.bonusAt(guestCount, lv)});
            };
            EXPECT_EQ(bonus(0), 0) << "a locked item's bonus counts too";
            for (int lv = 1; lv <= upgrade.maxLevel; ++lv) {
                EXPECT_GT(upgrade.upgradePrices[lv - 1].golds, 0);
                // One gain is enough: a higher price or bonus, a shorter makeTime, or a changed
                // useNum, which may go either way. Level 1 is compared with level 0, so the first
                // purchase has to be felt as well.
                EXPECT_TRUE(upgrade.priceAt(lv) > upgrade.priceAt(lv - 1) || bonus(lv) > bonus(lv - 1) ||
                            upgrade.makeTimeAt(lv) < upgrade.makeTimeAt(lv - 1) ||
                            upgrade.useNumAt(lv) != upgrade.useNumAt(lv - 1));
                if (isDecoration) {
                    EXPECT_THAT((std::array{texts.infor_cn[lv], texts.infor_en[lv]}),
                                Each(HasSubstr(fmt::format("+{}", bonus(lv)))));
                }
            }
        }
    }
}

// A card shows a cloche for a picture that is missing, and says nothing.
TEST_F(Content, EveryUpgradeHasItsFourCardPictures) {
    for (int chapter = 0; chapter < restaurants; ++chapter)
        for (const ShopUpgradeData& upgrade : GameData::itemsOf(chapter)) {
            EXPECT_THAT(upgrade.spx_icon, SizeIs(4)) << upgrade.key;
            for (const std::string& picture : upgrade.spx_icon)
                EXPECT_TRUE(Resources::findSprite(picture)) << picture;
        }
}

TEST_F(Content, TheItemsThatLessonsTasksAndStationsNameFitThem) {
    for (const char* key : {"0_14", "1_13", "2_10", "3_14", "4_21", "5_15"})
        EXPECT_NE(GameData::findItem(key), nullptr) << key;

    const std::vector<ShopUpgradeData>& truck = GameData::itemsOf(0);
    EXPECT_EQ(truck.front().key, "0_1");
    EXPECT_EQ(std::ranges::find(truck, ItemKind::decoration, &ShopUpgradeData::type)->key, "0_16");
    // Each row is a key, the levels won by then and the gold in hand. After two wins 0_16 must be
    // unlocked, and its first upgrade must cost at most 1300 gold and no gems.
    for (const auto& [key, levelsWon, purse] : {std::tuple{"0_1", 1, 800}, std::tuple{"0_16", 2, 1300}}) {
        EXPECT_LE(item(key).unlockLevel, levelsWon);
        EXPECT_LE(item(key).upgradePrices[0].golds, purse);
        EXPECT_EQ(item(key).upgradePrices[0].gems, 0);
    }

    EXPECT_THAT(item("3_4").useNum, ElementsAre(9, Le(8), Le(8), Le(8))) << "cuts of the carving board";
    EXPECT_THAT(item("5_6").useNum, Each(Le(3))) << "a portion does not return to a fuller stack";
    EXPECT_THAT(item("4_7").useNum, Each(Le(3))) << "the batter bowl has three places";
}

TEST_F(Content, TasksAreCompleteAndTheFedKeyOfAGroupHasItsLargestNeed) {
    // Holds the achievements and the restaurants' tasks together. emplace keeps the first of two
    // equal keys, so a repeated key leaves the map too small and a size check fails: 85
    // achievements, then 288 entries with the tasks.
    std::map<std::string, int> needs;
    for (const TableRow& row : loadTable("achievements"))
        needs.emplace(row.text(0), row.integer(1));
    EXPECT_THAT(needs, SizeIs(85));
    for (int chapter = 0; chapter < restaurants; ++chapter)
        for (const TableRow& row : loadTable(shopTableName(chapter, "tasks")))
            needs.emplace(fmt::format("{}_{}", chapter, row.integer(1)), row.integer(2));
    EXPECT_THAT(needs, SizeIs(85 + 203));

    // Looks for the first neighbours of which the left is not smaller; finding none means that the
    // needs rise strictly. With prefix 0_ the group 0 1 2 reads 0_0, 0_1 and 0_2: needs of 5, 10,
    // 20 would pass, while 5, 10, 10 would fail on the equal pair.
    const auto expectRising = [&](const std::string& prefix, std::string_view groups) {
        for (const std::string& group : split(groups, '|')) {
            std::vector<int> tiers;
            for (const std::string& number : words(group))
                tiers.push_back(needs.at(prefix + number));
            EXPECT_EQ(std::ranges::adjacent_find(tiers, std::greater_equal{}), tiers.end()) << prefix << group;
        }
    };
    // Each group ends with the key that it is fed through.
    expectRising("task_", "3 4 5|6 7 8 9|10 11 12 71|13 14 15 72|16 17 18 73|19 20 21 74|22 23 75|24 25 76 26|30 31 32|"
                          "33 34 35 78|36 37 38|39 40 41|42 43 44|45 46 47 48 79|49 50 51 80|52 53 54 81|55 56 57 82|"
                          "61 62 63 84");
    expectRising("0_", "0 1 2|3 4 5|6 7 8|9 10 11|26 27 28");
    expectRising("1_", "0 1 2|3 4 5|6 7 8|23 24 25");
    for (const char* prefix : {"2_", "3_", "4_", "5_"})
        expectRising(prefix, "0 1|2 3|4 5|6 7|13 14 15|16 17 18|19 20 21");

    EXPECT_EQ(needs.at("task_0"), 0) << "nothing feeds the welcome gift";
    EXPECT_LE(needs.at("0_31"), 2) << "two won levels are sure to have had two paying customers";
    EXPECT_LE(needs.at("task_78"), std::ssize(GameData::playerlvData.exp));
}

// The `price` column counts towards the spending that picks later packs' tiers; the texts are what the player pays.
TEST_F(Content, EveryOfferShowsThePriceThatItCounts) {
    for (const TableRow& row : loadTable("offers")) {
        const std::string price = row.integer(4) > 0 ? std::to_string(row.integer(4)) : "-";
        for (const std::size_t column : {5U, 6U}) {
            std::string shown = row.text(column);
            // The dash is kept from the filter, which would turn it into an empty text. Other
            // texts lose all but their digits, so 1,200 with a currency sign becomes 1200.
            if (shown != "-")
                std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
            EXPECT_EQ(shown, price) << row.text(0) << ", column " << column + 1;
        }
    }
}

TEST_F(Content, GoalsAndNoticesCallEachRestaurantByItsName) {
    // The purchase, the three stars on every level and the full upgrade of each restaurant, in order.
    const std::array<std::vector<int>, restaurants> goals{
        {{27, 58}, {1, 28, 59}, {2, 29, 60}, {64, 65, 66}, {67, 68, 69}, {70, 77, 83}}};
    std::map<std::string, std::array<std::string, 2>> descriptions;
    for (const TableRow& row : loadTable("achievements"))
        descriptions[row.text(0)] = {row.text(4), row.text(5)};
    for (int chapter = 0; chapter < restaurants; ++chapter) {
        const ShopData& shop = GameData::shopDataList.at(chapter);
        EXPECT_THAT(shop.unlockInfor_cn, HasSubstr(shop.name[0]));
        EXPECT_THAT(shop.unlockInfor_en, HasSubstr(shop.name[1]));
        for (const int goal : goals.at(chapter)) {
            const auto& [chinese, english] = descriptions.at(fmt::format("task_{}", goal));
            EXPECT_THAT(chinese, HasSubstr(shop.name[0]));
            EXPECT_THAT(english, HasSubstr(shop.name[1]));
        }
    }
}

TEST_F(Content, WaitersWheelAndJarsKeepTheirRules) {
    for (const ShopData& shop : GameData::shopDataList)
        for (const ShopData::WaiterData& waiter : shop.waiterDataList)
            EXPECT_TRUE(waiter.priceGolds == 0 && waiter.priceGems > 0 && waiter.unlockProgress <= levelsEach);
    EXPECT_LE(GameData::shopDataList[0].waiterDataList.at(0).unlockProgress, 20);

    constexpr int slots = 10;
    constexpr int spinPrice = 400;
    ASSERT_THAT(GameData::awheelSlotAwradType, SizeIs(3 * slots));
    // The thirty slots are three runs of ten that share their award types, so slot 23 has the type
    // of slot 3. The values may differ between runs.
    for (int slot = slots; slot < 3 * slots; ++slot)
        EXPECT_EQ(GameData::awheelSlotAwradType[slot], GameData::awheelSlotAwradType[slot % slots]);
    // odds are parts of a thousand, so odds times value is the gold that a slot gives in a
    // thousand spins on average. Odds of 250 on 1000 gold give 250,000; the slots of type 0
    // together have to stay below 1000 * 400 = 400,000, or spinning would earn gold. Only the
    // values of the first ten slots enter here.
    for (const AwheelOddsData& row : GameData::awheelOddsList) {
        int goldInThousandSpins = 0;
        for (int slot = 0; slot < slots; ++slot)
            if (GameData::awheelSlotAwradType[slot] == 0)
                goldInThousandSpins += row.odds[slot] * GameData::awheelValue[slot];
        EXPECT_EQ(sum(row.odds), 1000);
        EXPECT_LT(goldInThousandSpins, 1000 * spinPrice);
    }

    EXPECT_EQ(GameData::mPiggyBankDic.at(1).price, 0);
    // With keys that start at 1, the largest key equals the count only when there is no gap.
    EXPECT_EQ(GameData::mPiggyBankDic.rbegin()->first, std::ssize(GameData::mPiggyBankDic));
    EXPECT_THAT(GameData::playerPropDataList, SizeIs(3));
}

TEST_F(Content, FullUpgradesReachEveryTargetWithoutATip) {
    forEachLevel([](int, int level, const LevelData& table, const GuestData& guests) {
        EXPECT_GE(salesAt(guests, 3), table.targetGolds[level]);
    });
}

// The player earns only two stars a level, claims half of the tasks' gold and no achievement, and upgrades every item
// once before moving on.
TEST_F(Content, EachRestaurantCanBeBoughtByTheEndOfTheOneBefore) {
    const PlayerLvData& playerLevels = GameData::playerlvData;
    // The reckoning starts with 800 gold and the first waiter already bought, so gems begin below
    // zero and have to be earned back by the first check. Gold, gems, exp and player level carry
    // over from one restaurant to the next.
    int gold = 800;
    int gems = -GameData::shopDataList[0].waiterDataList[0].priceGems;
    int exp = 0;
    int playerLv = 0;
    for (int chapter = 0; chapter + 1 < restaurants; ++chapter) {
        // Multiplies before dividing, as 85 / 100 on its own is 0 in integers. Targets of 10,000
        // in total bring 8,500.
        gold += sum(GameData::levelDataList[chapter].targetGolds) * 85 / 100;
        for (const TableRow& task : loadTable(shopTableName(chapter, "tasks")))
            gold += task.integer(8) / 2;
        // Adds the restaurant's exp once, then pays for level after level and keeps the remainder.
        // From level 0 with needs of 100, 150 and 200, 300 exp leads to level 2 with 50 left. The
        // level goes up before the rewards are read, so they are those of the level reached.
        for (exp += sum(GameData::levelDataList[chapter].getExp); exp >= playerLevels.exp.at(playerLv);) {
            exp -= playerLevels.exp[playerLv++];
            gold += playerLevels.gold.at(playerLv);
            gems += playerLevels.gem.at(playerLv);
        }
        for (const ShopUpgradeData& upgrade : GameData::itemsOf(chapter)) {
            gold -= upgrade.upgradePrices[0].golds;
            gems -= upgrade.upgradePrices[0].gems;
        }
        const ShopData& next = GameData::shopDataList[chapter + 1];
        gold -= next.buyShopCondition[0];
        gems -= next.buyShopCondition[1];
        // playerLv counts from zero and unlockCondition from one, hence the + 1.
        EXPECT_GE(playerLv + 1, next.unlockCondition) << next.name[1];
        EXPECT_GE(gold, 0) << next.name[1];
        EXPECT_GE(gems, 0) << next.name[1];
    }
}

TEST_F(Content, TheChallengeHasEveryRuleAndBurnsOnlyWhereFoodCan) {
    constexpr int levelsPerDay = 5;
    constexpr int iceCreamShop = 2;
    constexpr int nothingBurns = 2;
    const LevelData table(loadTable("Activity/levels"));
    ASSERT_EQ(table.getLevelMax(), restaurants * levelsPerDay);
    EXPECT_THAT(std::set(table.targetType.begin(), table.targetType.end()), ElementsAre(-1, 0, 1, 2, 3));
    for (int row = 0; row < table.getLevelMax(); ++row) {
        // Rows run restaurant by restaurant, five levels each: row 13 is chapter 2, level 3, and
        // reads guest_2_3.
        const int chapter = row / levelsPerDay;
        const GuestData guests(loadTable(fmt::format("Activity/guest_{}_{}", chapter, row % levelsPerDay)));
        EXPECT_THAT(guests.guestWantFood, SizeIs(table.guestMaxNum[row]));
        EXPECT_GE(salesAt(guests, 3), table.targetGolds[row]);
        // Rule 2 is about burnt food, which the ice cream shop cannot have, so there it would be
        // met without effort.
        EXPECT_FALSE(chapter == iceCreamShop && table.targetType[row] == nothingBurns);
    }
}

} // namespace
} // namespace game
