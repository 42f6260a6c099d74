#pragma once

#include <array>
#include <string_view>

namespace engine {
class FieldValue;
}

namespace game {

/// Everything that is cooked, served or ordered. The guest files hold these numbers.
enum class FoodType {
    sanmingzhi, ///< Bacon sandwich.
    wanzi,      ///< Fried chicken. The name, "balls", is older than the dish.
    baomihua,   ///< Popcorn.
    kele,       ///< Soda.
    shop_plate, ///< Skewer plate.
    shop2_bbq,  ///< A skewer, on its way to the plate.
    shop2_sausage,
    shop2_beer,
    shop2_shenghao, ///< Oysters.
    shop2_chip,     ///< Fries.
    shop3_IceCream,
    shop3_orange,
    shop3_candy_yellow,
    shop3_candy_red,
    shop3_candy_purple,
    shop3_mask,
    shop3_strawhat,
    shop4_tea,
    shop4_jianbing,     ///< Duck wrap.
    shop4_zhajiangmian, ///< Noodles with sauce.
    shop4_tanghulu,     ///< Candied haws.
    shop5_shousi,       ///< Sushi.
    shop5_tianfuluo,    ///< Tempura.
    shop5_qingjiu,      ///< Sake.
    shop6_boluofan,     ///< Pineapple fried rice.
    shop6_boluo,        ///< Diced pineapple.
    shop6_tang,         ///< Soup.
    shop6_yezhi,        ///< Coconut juice.
};

inline constexpr int foodTypeCount = static_cast<int>(FoodType::shop6_yezhi) + 1;

/// Each food as a scene may name it, in the order of the numbers.
inline constexpr auto foodTypeNames = std::to_array<std::string_view>({
    "sanmingzhi",         "wanzi",           "baomihua",           "kele",
    "shop_plate",         "shop2_bbq",       "shop2_sausage",      "shop2_beer",
    "shop2_shenghao",     "shop2_chip",      "shop3_IceCream",     "shop3_orange",
    "shop3_candy_yellow", "shop3_candy_red", "shop3_candy_purple", "shop3_mask",
    "shop3_strawhat",     "shop4_tea",       "shop4_jianbing",     "shop4_zhajiangmian",
    "shop4_tanghulu",     "shop5_shousi",    "shop5_tianfuluo",    "shop5_qingjiu",
    "shop6_boluofan",     "shop6_boluo",     "shop6_tang",         "shop6_yezhi",
});
static_assert(foodTypeNames.size() == foodTypeCount, "every food has a name");

/// A scene names a food as it is written here, or by its number.
void read(const engine::FieldValue& value, FoodType& out);

} // namespace game
