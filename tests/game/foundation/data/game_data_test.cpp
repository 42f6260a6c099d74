#include "game/foundation/data/game_data.h"

#include "game/foundation/data/data_files.h"
#include "game/foundation/data/guest_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/offers/challenge/activity_mananger.h"
#include "support/game_test.h"
#include "support/run_program.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class GameTables : public test::GameTest {
protected:
    void startUp() {
        launch();
        waitUntil([] { return !GameBean::shopBeans.empty(); });
    }
};

TEST_F(GameTables, DecorationBonusesAddUpOverTheSelectedRestaurant) {
    startUp();
    GameBean::select_chapter = 1;
    auto& levels = GameBean::getShopBean().shopUpgradeList_lv;
    levels.at("1_14") = 1;
    levels.at("1_18") = 3;
    levels.at("1_17") = 4;
    EXPECT_EQ(GameData::getDecoratePlus(DecorateBonus::tip),
              GameData::findItem("1_14")->upperLimitTip.at(1) + GameData::findItem("1_18")->upperLimitTip.at(3));
    EXPECT_EQ(GameData::getDecoratePlus(DecorateBonus::guestCount), 0) << "a level past the array adds nothing";
    GameBean::select_chapter = 0;
    EXPECT_EQ(GameData::getDecoratePlus(DecorateBonus::tip), 0);
}

TEST_F(GameTables, TheGuestFileIsTheLevelsOwnOrTheChallenges) {
    startUp();
    GameBean::select_chapter = 2;
    EXPECT_EQ(GuestData(2, 14).guestWantFood[0].type[0], FoodType::shop3_mask);
    EXPECT_THAT([] { GuestData(2, 40); }, ThrowsMessage<TableError>(HasSubstr("Shop_3/guest_2_40.tsv:1:1")));

    ActivityMananger::isPlayActivityMode = true;
    ActivityMananger::progress_chapter = 4;
    ActivityMananger::progress_level = 1;
    EXPECT_EQ(GuestData(2, 14).guestShowCD, GuestData(loadTable("Activity/guest_4_1")).guestShowCD);
}

TEST(BrokenTable, EndsTheStartWithItsPlaceAndWritesNoSave) {
    struct Fault {
        std::string table;
        /// What writes the broken table, from the real one in $real; null for a file that is missing.
        const char* command;
        std::string place;
    };
    // The tables are read before the save, the tasks and the challenge after it has been read and stamped.
    const Fault faults[] = {
        {"playerLevels.tsv", "printf 'header\\n1\\tlots'", "playerLevels.tsv:2:2"},
        {"achievements.tsv", "printf 'header\\n1\\tlots'", "achievements.tsv:2:2"},
        {"Shop_3/guest_2_39.tsv", "printf 'header\\n'", "guest_2_39.tsv:2:1"},
        {"Shop_6/guest_5_7.tsv", nullptr, "guest_5_7.tsv:1:1"},
        {"Activity/guest_4_1.tsv", "printf 'header\\n0\\t2\\t1\\t99\\t-1\\t-1\\t0'", "guest_4_1.tsv:2:4"},
        // Tables that start up empty and would fail only once play reads them.
        {"Shop_1/tasks.tsv", "printf 'header\\n'", "Shop_1/tasks.tsv:2:1"},
        {"achievements.tsv", "printf ''", "achievements.tsv:1:1"},
        {"sprint.tsv", "printf 'header\\n'", "sprint.tsv:2:1"},
        {"Activity/setUps.json", "printf ''", "setUps.json:1:1"},
        {"Activity/setUps.json", "printf '[{},\\n{}]'", "setUps.json:2:4"},
        {"restaurants.tsv", "head -n 3 \"$real\"", "restaurants.tsv:4:1"},
        // An offer that would take the money and grant nothing.
        {"offers.tsv",
         "(head -n 1 \"$real\" && printf 'no-contents\\tiap_no_contents\\t0\\t0\\t60\\t-\\t-\\ta\\tb\\n' && "
         "tail -n +2 \"$real\")",
         "offers.tsv:2:2"},
        // Rows left out, which would otherwise go unseen or be blamed on another file.
        {"Shop_2/levels.tsv", "head -n -1 \"$real\"", "Shop_2/levels.tsv:41:1"},
        {"Shop_4/waiters.tsv", "head -n -1 \"$real\"", "Shop_4/waiters.tsv:5:1"},
        {"playerLevels.tsv", "sed 10d \"$real\"", "playerLevels.tsv:10:1"},
        {"playerLevels.tsv", "head -n 40 \"$real\"", "playerLevels.tsv:41:1"},
        {"Shop_1/guest_0_0.tsv", "head -n -1 \"$real\"", "Shop_1/guest_0_0.tsv:6:1"},
        {"Activity/guest_2_3.tsv", "head -n 3 \"$real\"", "Activity/guest_2_3.tsv:4:1"},
        // The fonts lie beside the tables.
        {"../font-fallback.ttf", "head -c 100 \"$real\"", "data/font-fallback.ttf is damaged"},
    };
    for (const auto& [table, command, place] : faults) {
        SCOPED_TRACE(table);
        // A copy of the game whose data files are links to the real ones, but for the broken table.
        const test::TempFolder copy;
        const test::Outcome outcome = test::runProgram(
            fmt::format("(mkdir '{0}/bin' && cp marmaloo-drive '{0}/bin' && cp -rs \"$PWD/../data\" '{0}' && "
                        "cd '{0}' && real=$(readlink data/data/{1}) && rm data/data/{1} && {2} "
                        "bin/marmaloo-drive --save-dir save)",
                        copy.path().string(), table,
                        command ? fmt::format("{} > data/data/{} &&", command, table) : std::string()),
            "wait 1\n");
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.err, HasSubstr(place));
        EXPECT_FALSE(std::filesystem::exists(copy.path() / "save/prefs.json"));
    }
}

} // namespace
} // namespace game
