/*
 * Starts the game on prepared save files and checks both what it reads from them and what it
 * writes back. A test first puts values in place with preset() or an earlierRun(), then calls
 * start() or boot(), looks at the statics of GameBean and its fellows, and reads the file again.
 * The order matters, since a value preset after the start would come too late for the loading
 * under test. Two rules run through the tests: an unusable value is replaced or clamped without
 * touching its neighbours, and the damaged original is kept once, as a numbered copy.
 */
#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/shop_bean_json.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/offers/holiday/activity_sign_manager.h"
#include "support/state_test.h"

#include <fstream>

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;

class SaveTest : public test::StateTest {
protected:
    // Takes a null document to mean that no copy with this number exists. Numbers begin at 1, so
    // asking for 2 tells whether damage was set aside a second time.
    bool keptDamagedCopy(int number = 1) { return !saveFile(fmt::format("prefs.json.damaged-{}", number)).is_null(); }

    // Gives the names in the order in which the object is iterated, so the comparisons below check
    // order as well as presence.
    static std::vector<std::string> namesIn(const Json& object) {
        std::vector<std::string> names;
        for (const auto& member : object.items())
            names.push_back(member.key());
        return names;
    }
};

TEST_F(SaveTest, ANewSaveHoldsEveryKeyWithItsDefault) {
    // Only the defaults that are neither the number 0 nor the text "0" are spelled out here; the
    // loops below add the rest.
    std::map<std::string, Json> expected = {
        {"playerGolds", 800},
        {"isSoundOn", 1},
        {"isMusicOn", 1},
        {"isFristInGame", 1},
        {"showXinshouLibaoState", -1},
        {"showChaozhiLibaoState", -1},
        {"upgradeItemNewList", "{}"},
    };
    for (const std::string& key :
         words("playerLv playerExp playerGems useGems clickShopTodayCount watchVideoGetPropNum gameLanguage adTimes "
               "isBuyWSJLibao isBuyLibao_dwj isFirstShowChaozhi showTehuiLibaoState adOpenValues rate_playLevelCount "
               "isRateGame isShare openGetDoubleGoldsNum signDay isSignToDay isOpenGambling awheelGetAwradsCount "
               "isBuy7Day buy7DayCount gemsDay isFinish isFirstPiggy indexPiggy hadPiggyGems lossPiggyGems "
               "serverGuestPiggy buyPiggyCount signDay_dwj isSignToDay_dwj"))
        expected[key] = 0;
    for (const auto& [prefix, count] :
         {std::pair{"playerProp", 3}, {"isBuytehuiItem", 5}, {"gemsDays_", 7}, {"isBuyPiggy_", 6}}) {
        for (int i = 0; i < count; ++i)
            expected[prefix + std::to_string(i)] = 0;
    }
    // Times are saved as ticks in text form, so an unset one is the string "0" and would not
    // compare equal to the number 0.
    for (const std::string& key : words("xinshouLibaoTime chaozhiLibaoTime tehuiLibaoTime signTime signTime_dwj "
                                        "awheelTimeCountDown nextTime buyTime loginGameTime"))
        expected[key] = "0";

    start();
    close();

    Json save = saveFile();
    for (const auto& [key, value] : expected)
        EXPECT_EQ(save[key], value) << key;
    // These three are stamped with the current time at the first start instead of staying at "0",
    // so the tick text is turned back into a date to compare it.
    for (const char* key : {"time_ad", "adCdTime", "awheelTime"})
        EXPECT_EQ(DateTime{std::stoll(save[key].get<std::string>())}.toString(), "2026-03-10 12:00:00") << key;
    EXPECT_FALSE(keptDamagedCopy());
}

TEST_F(SaveTest, RestaurantRecordsHaveTheirMembersInOrder) {
    start();
    GameBean::saveGameData();

    const Json records = storedDocument("shopBeans");
    ASSERT_EQ(records.size(), 6U);
    const Json& first = records[0];
    EXPECT_THAT(namesIn(first),
                ElementsAre("level_stars", "level_complete", "shopState", "specialToolsState", "isUseSpecialTools",
                            "shopUpgradeList_lv", "shopUpgradeList_upgradeState", "level_getAwardeBox",
                            "isStartEarnings", "earningState", "earningsTime", "haveWaiterNum", "id", "boxState"));
    EXPECT_EQ(first["level_stars"], Json(std::vector(40, 0)));
    EXPECT_EQ(first["isStartEarnings"], true);
    EXPECT_EQ(first["earningsTime"], "03/11/2026 00:00:00");
    // The third key tells numeric order from text order: sorted as text, "0_10" would stand here,
    // before "0_2".
    EXPECT_EQ(namesIn(first["shopUpgradeList_lv"]).at(2), "0_2");
    EXPECT_EQ(first["shopUpgradeList_upgradeState"]["0_0"].dump(),
              R"({"state":0,"upgradeTime":"01/01/0001 00:00:00"})");
    EXPECT_EQ(first["shopState"], 1);
    EXPECT_EQ(records[1]["shopState"], -1);
}

// The first run changes one value of nearly every kind and is closed, and the second must read
// them back. Two differences are intended: the language is Chinese again, and the piggy bank's
// gems are still 0.
TEST_F(SaveTest, ARestartReadsBackWhatClosingSavedButBeginsInChinese) {
    // A key the game does not know must come through loading and saving unchanged.
    preset("fromALaterVersion", "kept");
    preset("signDay_dwj", 4);
    earlierRun([&] {
        start();
        GameBean::playerGems = 12;
        GameBean::playerProp = {1, 2, 3};
        GameBean::isMusicOn = false;
        GameBean::gameLanguage = Language::english;
        GameBean::rate_playLevelCount = -2;
        GameBean::showXinshouLibaoState = PackState::onOffer;
        // The 7 extra ticks are far less than a second, so they survive only if the save holds
        // exact ticks and not a formatted date.
        GameBean::xinshouLibaoTime = DateTime{timeAt("2026-03-11T18:00:00").ticks + 7};
        GameBean::upgradeItemNewList = {"0_6"};
        GameBean::hadPiggyGems = 9;
        ShopBean& shop = GameBean::getShopBean(3);
        shop.setLevelOpenStar(2);
        shop.addWaiter();
        shop.shopUpgradeList_lv.at("3_4") = 2;
        shop.getUpgradeState("3_5") = {UpgradeDecorateState::State::running, timeAt("2026-12-31T23:59:59")};
    });
    start();

    EXPECT_EQ(GameBean::playerGems, 12);
    EXPECT_THAT(GameBean::playerProp, ElementsAre(1, 2, 3));
    EXPECT_FALSE(GameBean::isMusicOn);
    EXPECT_EQ(GameBean::gameLanguage, Language::chinese);
    EXPECT_EQ(GameBean::rate_playLevelCount, -2);
    EXPECT_EQ(GameBean::showXinshouLibaoState, PackState::onOffer);
    EXPECT_EQ(GameBean::xinshouLibaoTime.ticks, timeAt("2026-03-11T18:00:00").ticks + 7);
    EXPECT_THAT(GameBean::upgradeItemNewList, ElementsAre("0_6"));
    EXPECT_EQ(GameBean::hadPiggyGems, 0) << "the piggy bank is saved only by its own routine";
    ShopBean& shop = GameBean::getShopBean(3);
    // setLevelOpenStar(2) gave three stars to each of the first two levels: 2 * 3 = 6.
    EXPECT_EQ(shop.getLevelAllStar(), 6);
    EXPECT_EQ(shop.haveWaiterNum, 1);
    EXPECT_EQ(shop.getItemLevel("3_4"), 2);
    EXPECT_EQ(shop.getUpgradeState("3_5").upgradeTime, timeAt("2026-12-31T23:59:59"));
    EXPECT_EQ(ActivitySignManager::signDay, 4);
    EXPECT_EQ(Prefs::getString("fromALaterVersion"), "kept");
    EXPECT_FALSE(keptDamagedCopy());
}

TEST_F(SaveTest, AnOlderSaveIsCompletedWithoutComplaint) {
    // This record has no id, no level_complete and only one upgrade level. Such gaps are filled
    // with defaults and do not count as damage, so no copy is set aside at the end.
    Json old = {{"shopState", 1}, {"level_stars", std::vector(40, 2)}, {"shopUpgradeList_lv", {{"0_3", 2}}}};
    preset("shopBeans", Json{old, {{"id", 1}, {"level_complete", Json::array()}}}.dump());
    preset("playerLv", 19);
    start();

    ShopBean& first = GameBean::getShopBean(0);
    EXPECT_EQ(first.getLevelAllStar(), 80);
    EXPECT_EQ(first.level_complete, std::vector(40, 0));
    EXPECT_EQ(first.getItemLevel("0_3"), 2);
    EXPECT_EQ(first.getItemLevel("0_4"), 0);
    EXPECT_EQ(first.getUpgradeState("0_3").state, UpgradeDecorateState::State::idle);
    // Restaurants 2 and 5 have no record at all, so their state follows from the player's level:
    // 19 is enough to put the former up for sale but not the latter.
    EXPECT_EQ(GameBean::getShopBean(2).shopState, ShopState::purchasable);
    EXPECT_EQ(GameBean::getShopBean(5).shopState, ShopState::locked);
    close();
    EXPECT_FALSE(keptDamagedCopy());
}

// Each preset is wrong in its own way, and the sound playerGems among them must stay 41. Wrong
// types give the default, as "lots" gives 800 golds, while numbers out of range are clamped, as
// signDay 7 becomes 6 and level 5000 the last level.
TEST_F(SaveTest, EachDamagedValueIsMendedAlone) {
    preset("playerGolds", "lots");
    preset("playerGems", 41);
    preset("playerLv", 5000);
    preset("playerExp", 2'000'000'000);
    preset("playerProp1", -3);
    preset("isSoundOn", "no");
    preset("signDay", 7);
    preset("signTime", ticksAt("2026-03-10T08:00:00"));
    preset("indexPiggy", 6);
    // Three ways for a time to be unreadable: no number, a number too large for 64 bits, and a
    // bare number where text is expected. All three end as DateTime{}.
    preset("buyTime", "yesterday");
    preset("nextTime", "99999999999999999999");
    preset("xinshouLibaoTime", 5);
    preset("guide2Index", -1);
    preset("upgradeItemNewList", "[1]");
    preset("shopBeans", R"([{"shopState":1,)");
    // Mending goes down to single members: "two" becomes 0 while its needValue 7 stays, a
    // needValue left out comes from the table, and state 9 is clamped to 2.
    preset("taskShopBean", R"({"0_0":{"value":"two","needValue":7,"state":0},"0_1":4,"0_2":{"value":1,"state":9}})");
    // Taken before the start, because the copy set aside must equal the file as the game found it,
    // not as mended.
    const Json before = saveFile();
    start();

    EXPECT_EQ(GameBean::playerGolds, 800);
    EXPECT_EQ(GameBean::playerGems, 41);
    EXPECT_EQ(GameBean::playerLv, GameBean::lastPlayerLv());
    EXPECT_EQ(GameBean::playerExp, std::ranges::max(GameData::playerlvData.exp));
    EXPECT_THAT(GameBean::playerProp, Each(0));
    EXPECT_TRUE(GameBean::isSoundOn);
    EXPECT_EQ(GameBean::signDay, 6);
    EXPECT_EQ(GameBean::indexPiggy, 5);
    EXPECT_THAT((std::array{GameBean::buyTime, GameBean::nextTime, GameBean::xinshouLibaoTime}), Each(DateTime{}));
    EXPECT_EQ(GuideManange::guide2Index, 0);
    EXPECT_TRUE(GameBean::getShopBean(0).isOpen());
    const Json tasks = storedDocument("taskShopBean");
    EXPECT_EQ(tasks["0_0"].dump(), R"({"value":0,"needValue":7,"state":0})");
    EXPECT_EQ(tasks["0_2"]["needValue"], TaskShop::taskShopData[0][2].needValue);
    EXPECT_EQ(tasks["0_2"]["state"], 2);
    close();
    EXPECT_EQ(saveFile("prefs.json.damaged-1"), before);
}

// Works through one list in which nearly every member is wrong. The seventh record is one too many
// and is dropped, and an id follows from the position, so the 4 in the first record becomes 0.
TEST_F(SaveTest, ADamagedRestaurantRecordKeepsAllThatIsSound) {
    preset("shopBeans", R"([
        {"level_stars":[3,9,"x",1],"shopState":"?","shopUpgradeList_lv":{"0_0":17,"0_1":2,"0_2":null},"id":4,
         "shopUpgradeList_upgradeState":{"0_16":{"state":1,"upgradeTime":"02/30/2026 10:00:00"},"0_17":[]},
         "haveWaiterNum":99,"boxState":[1,0,1,0,1,1],"earningsTime":12},
        "junk", {"shopState":1,"level_stars":{}}, {"shopState":-9,"level_stars":[2]}, {}, {}, {"shopState":1}])");
    start();

    ShopBean& first = GameBean::getShopBean(0);
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(first.getLevelCount(), 40);
    // From [3,9,"x",1]: 9 is clamped to 3, the text becomes 0, and the levels after the fourth are
    // filled with 0 up to 40.
    EXPECT_THAT(std::span(first.level_stars).first(5), ElementsAre(3, 3, 0, 1, 0));
    EXPECT_THAT((std::array{first.getItemLevel("0_0"), first.getItemLevel("0_1"), first.getItemLevel("0_2")}),
                ElementsAre(3, 2, 0));
    EXPECT_EQ(first.getUpgradeState("0_16").state, UpgradeDecorateState::State::running);
    // February 30 does not exist, so only the time is lost; the running state beside it is kept.
    EXPECT_EQ(first.getUpgradeState("0_16").upgradeTime, DateTime{});
    EXPECT_EQ(first.haveWaiterNum, first.getWaiterMaxNum());
    EXPECT_THAT(first.boxState, ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(GameBean::shopBeans.size(), 6U);
    const auto isOpen = [](int id) { return GameBean::getShopBean(id).isOpen(); };
    // Record 3 has an unusable state but a level with two stars, and comes out open. The junk
    // record 1 and the empty record 4 stay closed.
    EXPECT_THAT((std::array{isOpen(0), isOpen(1), isOpen(2), isOpen(3), isOpen(4)}),
                ElementsAre(true, false, true, true, false));
}

// Three values damaged at once make one copy, not three. The second start finds the mended values
// that the first one wrote, so it makes no further copy.
TEST_F(SaveTest, DamageIsReportedOnceAndNotAtEveryStart) {
    preset("watchVideoWinNum", "many");
    preset("guideIndex", 4000);
    preset("taskAchievementBean", "{");
    earlierRun([&] { start(); });
    start();
    close();

    EXPECT_TRUE(keptDamagedCopy(1));
    EXPECT_FALSE(keptDamagedCopy(2));
}

TEST_F(SaveTest, ASaveNestedTooDeepIsSetAsideAndTheBackupPlayed) {
    set("isShowGuide", "false");
    preset("playerGolds", 4321);
    // preset() has written prefs.json, so renaming it leaves a sound backup and clears the name
    // for the damaged file.
    std::filesystem::rename(options.saveDir / "prefs.json", options.saveDir / "prefs.json.bak");
    // Under a key that the game does not know, which it would keep and write back.
    const std::string tooDeep =
        R"({"playerGolds":5,"notOurs":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The stream is a temporary and closes at the end of this statement, so the whole text is on
    // disk before the game starts.
    std::ofstream(options.saveDir / "prefs.json") << tooDeep;
    earlierRun([&] {
        boot();
        EXPECT_EQ(GameBean::playerGolds, 4321);
    });
    boot();
    EXPECT_EQ(GameBean::playerGolds, 4321);
    close();

    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, over 400,000
    // characters each, on a mismatch.
    EXPECT_TRUE(platform::readFile(options.saveDir / "prefs.json.damaged-1") == tooDeep);
    EXPECT_FALSE(keptDamagedCopy(2));
    EXPECT_FALSE(saveFile().contains("notOurs"));
}

TEST_F(SaveTest, AFaultInABundledRecordIsAnErrorAndNotTheSavesDamage) {
    start();
    // A record marked as bundled goes through the same reader as a saved one, but its bad value
    // must throw instead of being mended and counted as damage to the player's file.
    const SavedJson record = SavedJson::bundled("set-ups", R"({"haveWaiterNum":-1})").object();

    EXPECT_THROW(readShopBean(record, 0), FatalError);
    close();
    EXPECT_FALSE(keptDamagedCopy());
}

} // namespace
} // namespace game
