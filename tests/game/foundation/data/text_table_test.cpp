/*
 * Checks that tab-separated text becomes typed cells and that bad input is reported by place. The
 * first test reads cells straight from a TextTable. The second feeds broken rows to the table and
 * to the readers built on it, and broken JSON to parseJars, and expects a TableError that starts
 * with file, line and column. The last builds a GuestData from complete rows.
 */
#include "game/foundation/data/text_table.h"

#include <gmock/gmock.h>

#include "game/foundation/data/guest_data.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/data/piggy_bank.h"
#include "game/foundation/data/shop_upgrade_data.h"
#include "game/offers/sprint/chong_ci_data.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(TextTable, SkipsTheHeaderAndOuterBlankLinesAndKeepsEmptyCells) {
    const TextTable table("t", "\nheader\n +4 \t\ta,,b\t-1, 2\t2.5\r\n7\n\n\n");
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table[0].integer(0), 4);
    EXPECT_THAT(table[0].integers(1), IsEmpty());
    EXPECT_THAT(table[0].texts(2), ElementsAre("a", "", "b"));
    EXPECT_THAT(table[0].integers(3), ElementsAre(-1, 2));
    EXPECT_EQ(table[0].number(4), 2.5F);
    EXPECT_EQ(TextTable("t", "tip\nanother", TextTable::Header::none)[0].text(0), "tip");
}

TEST(TextTable, ReportsFaultsWithFileLineAndColumn) {
    const auto table = [](std::string_view rows) { return TextTable("t.tsv", "\nheader\n" + std::string(rows)); };
    const auto at = [](const char* place) { return ThrowsMessage<TableError>(StartsWith(place)); };
    // An empty cell is a fault for integer(), although integers() reads it as an empty list.
    for (const char* cell : {"x", "1.5", "4 4", "+-4", "99999999999", ""})
        EXPECT_THAT([&] { table(std::string("0\n0\t") + cell + "\t0")[1].integer(1); }, at("t.tsv:4:2: ")) << cell;
    EXPECT_THAT([&] { table("nan")[0].number(0); }, at("t.tsv:3:1: "));
    EXPECT_THAT([&] { table("1,,2")[0].integers(0); }, at("t.tsv:3:1: "));
    EXPECT_THAT([&] { table("0")[1]; }, at("t.tsv:4:1: "));
    EXPECT_THAT([&] { LevelData{table("0\t0\t5")}; }, at("t.tsv:3:4: "));
    const std::string noSuchFood = std::to_string(foodTypeCount);
    EXPECT_THAT([&] { GuestData{table("0\t1\t2\t" + noSuchFood + "\t-1\t-1\t0")}; }, at("t.tsv:3:4: "));
    EXPECT_THAT([&] { ShopUpgradeData{table("0_0\tGrill\t0\t0\t10,20,0\t\t\t5,6")[0]}; }, at("t.tsv:3:8: "));

    const std::string jar = R"({"id": 1, "ceiling": 5, "price": 0, "ispay": 0})";
    // Each jar is sound alone. The second repeats id 1 and is reported where its brace opens.
    EXPECT_THAT([&] { parseJars("j", "[\n" + jar + ",\n " + jar + "]"); }, at("j:3:2: "));
    EXPECT_THAT([&] { parseJars("j", "[\n{\"id\": 1}]"); }, at("j:2:1: "));
    EXPECT_THAT([&] { parseJars("j", "[\n  oops]"); }, at("j:2:3: "));
    EXPECT_THAT([&] { parseJars("j", "[\n " + std::string(200'000, '[')); }, at("j:2:33: "));
    EXPECT_THAT([&] { ChongCiData::fromRow(table("0\t9\t1,2,3\t0,1\t0,1\t0,1\tcn\ten")[0]); }, at("t.tsv:3:2: "));
}

TEST(GuestData, ReadsOneToThreeFoodsWithTheirSteps) {
    // Columns 4 to 6 name up to three foods, with -1 for none; the columns after them hold the
    // steps of each food in the same order.
    const GuestData guests(TextTable("t", "header\n"
                                          "0\t3\t1.5\t0\t-1\t-1\t0,1\n"
                                          "1\t4\t2\t1\t3\t-1\t1,0\t0\n"
                                          "2\t5\t3\t3\t2\t0\t0\t0\t1,1"));
    EXPECT_THAT(guests.guestExp, ElementsAre(3, 4, 5));
    EXPECT_THAT(guests.guestShowCD, ElementsAre(1.5F, 2, 3));
    EXPECT_THAT(guests.guestWantFood[0].Seasoning, ElementsAre(ElementsAre(0, 1)));
    EXPECT_THAT(guests.guestWantFood[1].type, ElementsAre(FoodType::wanzi, FoodType::kele));
    EXPECT_THAT(guests.guestWantFood[2].Seasoning[2], ElementsAre(1, 1));
    // The guests want 1, 2 and 3 foods, so this is their sum and not the longest order.
    EXPECT_EQ(guests.needFoodNumMax, 6);
    EXPECT_EQ(GuestData(TextTable("t", "header")).needFoodNumMax, 0);
}

} // namespace
} // namespace game
