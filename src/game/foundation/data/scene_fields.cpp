// How scenes name foods and upgrade items.
#include "engine/core/text.h"
#include "engine/scenes/schema.h"
#include "game/foundation/data/food_type.h"
#include "game/foundation/data/game_data.h"

namespace game {

void read(const engine::FieldValue& value, FoodType& out) {
    const std::optional<int> number = engine::parseNumber<int>(value.text());
    const bool isNumbered = number && *number >= 0 && *number < foodTypeCount;
    out = static_cast<FoodType>(
        isNumbered ? *number
                   : value.choice({"sanmingzhi",         "wanzi",           "baomihua",           "kele",
                                   "shop_plate",         "shop2_bbq",       "shop2_sausage",      "shop2_beer",
                                   "shop2_shenghao",     "shop2_chip",      "shop3_IceCream",     "shop3_orange",
                                   "shop3_candy_yellow", "shop3_candy_red", "shop3_candy_purple", "shop3_mask",
                                   "shop3_strawhat",     "shop4_tea",       "shop4_jianbing",     "shop4_zhajiangmian",
                                   "shop4_tanghulu",     "shop5_shousi",    "shop5_tianfuluo",    "shop5_qingjiu",
                                   "shop6_boluofan",     "shop6_boluo",     "shop6_tang",         "shop6_yezhi"}));
}

void read(const engine::FieldValue& value, const ShopUpgradeData*& out) {
    out = GameData::findItem(value.text());
    if (!out && !value.isNone())
        value.fail("no upgrade item has the key '" + value.text() + "'");
}

} // namespace game
