/*
 * Builds a restaurant from its row and its waiter table, and works out the payout from them. The
 * row's lists are checked while they are read, so the star boxes can later be walked by one index.
 */
#include "game/foundation/data/shop_data.h"

#include <algorithm>
#include <ranges>

#include "game/foundation/data/text_table.h"

namespace game {

namespace {

constexpr std::size_t needStarColumn = 12;
// Kinds, values and numbers lie side by side for each box, after the star counts in column 12. Box
// 1, counted from 0, has its kinds in column 12 + 1 + 3 = 16, then 17 and 18.
constexpr std::size_t columnsPerBox = 3;
constexpr std::size_t descriptionLines = 3;

std::vector<std::string> readDescription(const TableRow& row, std::size_t column) {
    std::vector<std::string> lines = row.texts(column);
    if (lines.size() < descriptionLines)
        row.fail(column, "expected three lines");
    return lines;
}

} // namespace

ShopData::ShopData(const TableRow& row, const TextTable& waiters)
    : id(row.integer(0)),
      unlockCondition(row.integer(1)), buyShopCondition{row.integer(2), row.integer(3)}, name{row.text(4), row.text(5)},
      infor_cn(readDescription(row, 6)), infor_en(readDescription(row, 7)), shopEarnings(row.integer(8)),
      waiterMaxNum(static_cast<int>(waiters.size())), unlockInfor_cn(row.text(10)), unlockInfor_en(row.text(11)) {
    readStarBoxes(row);
    for (const TableRow& waiter : waiters)
        waiterDataList.push_back(
            {waiter.integer(0), waiter.integer(1), waiter.integer(2), waiter.integer(3), waiter.integer(4)});
}

void ShopData::readStarBoxes(const TableRow& row) {
    const std::vector<int> needs = row.integers(needStarColumn);
    // The count must be checked before the copy, which writes into a fixed array of four and would
    // run past its end with a longer list.
    if (needs.size() != starBoxCount)
        row.fail(needStarColumn, "expected four star counts");
    std::ranges::copy(needs, rewardsNeedStar.begin());

    for (std::size_t box = 0; box < starBoxCount; ++box) {
        const std::size_t kindsColumn = needStarColumn + 1 + box * columnsPerBox;
        rewardsType[box] = row.integers(kindsColumn);
        const auto oneForEachKind = [&](std::size_t column) {
            std::vector<int> values = row.integers(column);
            // A longer list is accepted; only one that would leave a kind without its entry is
            // refused.
            if (values.size() < rewardsType[box].size())
                row.fail(column, "expected a value for each kind of reward");
            return values;
        };
        rewardsValue[box] = oneForEachKind(kindsColumn + 1);
        rewardsNum[box] = oneForEachKind(kindsColumn + 2);
    }
}

int ShopData::getEarningsGolds(int haveNum, int starNum, int starNumMax) const {
    // The division is in whole numbers and comes first: 1000 over 120 stars is 8 a star, so 50
    // stars give 400. Zero stars in total gives 0 and avoids dividing by zero.
    const int base = starNumMax == 0 ? 0 : shopEarnings / starNumMax * starNum;
    float bonus = 0;
    // take stops at the end of the list, so a haveNum above the number of waiters counts them all.
    // It must not be negative.
    for (const WaiterData& waiter : waiterDataList | std::views::take(haveNum))
        bonus += static_cast<float>(waiter.plusEarningsGolds) / 100;
    // Percentages are added up, not compounded: waiters of 25 and 50 percent turn a base of 400
    // into 700. A fraction is cut off.
    return base + static_cast<int>(bonus * static_cast<float>(base));
}

int ShopData::getPlusPercent(int haveNum) const {
    int percent = 0;
    for (const WaiterData& waiter : waiterDataList | std::views::take(haveNum))
        percent += waiter.plusEarningsGolds;
    return percent;
}

} // namespace game
