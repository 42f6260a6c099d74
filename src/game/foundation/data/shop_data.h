#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

class TableRow;
class TextTable;

/// A restaurant as the lobby sells it, with its waiters, daily payout and star boxes.
struct ShopData {
    struct WaiterData {
        int id = 0;
        int priceGolds = 0;
        int priceGems = 0;
        int plusEarningsGolds = 0; ///< Percent added to the payout.
        int unlockProgress = 0;    ///< Levels that must have a star.
    };

    static constexpr std::size_t starBoxCount = 4;
    using BoxLists = std::array<std::vector<int>, starBoxCount>;

    ShopData() = default;
    ShopData(const TableRow& row, const TextTable& waiters);

    /// The daily payout with `haveNum` waiters hired and `starNum` of `starNumMax` stars earned.
    int getEarningsGolds(int haveNum, int starNum, int starNumMax) const;
    int getPlusPercent(int haveNum) const;

    int id = 0;
    int unlockCondition = 0;               ///< The player level, counted from 1, at which it can be bought.
    std::array<int, 2> buyShopCondition{}; ///< Gold, gems.
    std::array<std::string, 2> name;       ///< Chinese, English.
    std::vector<std::string> infor_cn;
    std::vector<std::string> infor_en;
    int shopEarnings = 0;
    int waiterMaxNum = 0;
    std::vector<WaiterData> waiterDataList;
    std::string unlockInfor_cn;
    std::string unlockInfor_en;
    std::array<int, starBoxCount> rewardsNeedStar{};
    BoxLists rewardsType;
    BoxLists rewardsValue;
    BoxLists rewardsNum;

private:
    void readStarBoxes(const TableRow& row);
};

} // namespace game
