#pragma once

#include "game/foundation/data/food_type.h"

#include <string>
#include <vector>

namespace test {

/// A task for selling several portions of a food within a few seconds.
struct QuickSale {
    std::string task;
    game::FoodType food;
    /// The portions to have ready before the first is handed over.
    int keptBack;
};

inline const std::vector<QuickSale> quickSales = [] {
    using enum game::FoodType;
    return std::vector<QuickSale>{
        {"0_22", wanzi, 2},
        {"0_23", sanmingzhi, 2},
        {"0_24", kele, 2},
        {"0_25", baomihua, 2},
        {"1_19", shop2_chip, 2},
        {"1_20", shop_plate, 3},
        {"1_21", shop2_beer, 3},
        {"1_22", shop2_shenghao, 3},
        {"2_10", shop3_IceCream, 4},
        {"2_11", shop3_candy_yellow, 2},
        {"2_12", shop3_orange, 3},
        {"3_10", shop4_jianbing, 4},
        {"3_11", shop4_tanghulu, 3},
        {"3_12", shop4_tea, 3},
        {"4_10", shop5_shousi, 4},
        {"4_11", shop5_qingjiu, 3},
        {"4_12", shop5_tianfuluo, 3},
        {"5_10", shop6_boluo, 4},
        {"5_11", shop6_yezhi, 3},
        {"5_12", shop6_tang, 3},
    };
}();

} // namespace test
