#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/foundation/data/food_type.h"

namespace game::recipes {

/// A food as the kitchens make and price it, written apart from the level generator's menu so as to check it.
struct Recipe {
    std::string plate;
    /// The item of each step that a guest file lists; a food without any lists a single 0.
    std::vector<std::string> listed;
    /// Exactly one of the listed steps from `firstChoice` up to before `choiceEnd` is taken, and all before them.
    int firstChoice = 0;
    int choiceEnd = 0;
    /// The base plate's step 0, which is not listed.
    std::string base;
};

inline const std::map<FoodType, Recipe> all{
    {FoodType::sanmingzhi, {.plate = "0_4", .listed = {"0_10", "0_15"}, .base = "0_3"}},
    {FoodType::wanzi, {.plate = "0_9", .listed = {"0_11", "0_12"}, .base = "0_7"}},
    {FoodType::baomihua, {"0_14"}},
    {FoodType::kele, {"0_5"}},
    {FoodType::shop_plate, {"1_2", {"1_3", "1_7", "1_4", "1_10", "1_13"}, 0, 2}},
    {FoodType::shop2_beer, {"1_5"}},
    {FoodType::shop2_shenghao, {"1_12"}},
    {FoodType::shop2_chip, {"1_9"}},
    {FoodType::shop3_IceCream, {"2_0", {"2_2", "2_6", "2_7", "2_8", "2_9", "2_5", "2_15", "2_16"}, 1, 5}},
    {FoodType::shop3_orange, {"2_4"}},
    {FoodType::shop3_candy_yellow, {"2_10"}},
    {FoodType::shop3_candy_red, {"2_11"}},
    {FoodType::shop3_candy_purple, {"2_12"}},
    {FoodType::shop3_mask, {"2_13"}},
    {FoodType::shop3_strawhat, {"2_14"}},
    {FoodType::shop4_tea, {"3_5"}},
    {FoodType::shop4_jianbing, {"3_0", {"3_2", "3_7", "3_10", "3_15"}, 0, 1}},
    {FoodType::shop4_zhajiangmian, {"3_9", {"3_8", "3_12", "3_13"}, 0, 1}},
    {FoodType::shop4_tanghulu, {"3_14"}},
    {FoodType::shop5_shousi, {"4_2", {"4_3", "4_11", "4_6", "4_13", "4_16", "4_12"}, 0, 5}},
    {FoodType::shop5_tianfuluo, {"4_7", {"4_8", "4_10", "4_14", "4_17"}, 0, 2}},
    {FoodType::shop5_qingjiu, {"4_5"}},
    {FoodType::shop6_boluofan, {"5_4", {"5_5", "5_8", "5_1"}, 0, 1}},
    {FoodType::shop6_boluo, {"5_0", {"5_1"}, 0, 1}},
    {FoodType::shop6_tang, {"5_10", {"5_11"}, 0, 1}},
    {FoodType::shop6_yezhi, {"5_2"}},
};

} // namespace game::recipes
