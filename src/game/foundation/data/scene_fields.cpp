// How scenes name foods and upgrade items.
#include "engine/core/text.h"
#include "engine/scenes/schema.h"
#include "game/foundation/data/food_type.h"
#include "game/foundation/data/game_data.h"

namespace game {

void read(const engine::FieldValue& value, FoodType& out) {
    const std::optional<int> number = engine::parseNumber<int>(value.text());
    // With 28 foods, "27" is taken as a number, while "28" goes to choice like any other text that
    // is not a valid number.
    const bool isNumbered = number && *number >= 0 && *number < foodTypeCount;
    out = static_cast<FoodType>(isNumbered ? *number : value.choice(foodTypeNames));
}

void read(const engine::FieldValue& value, const ShopUpgradeData*& out) {
    // A null result is accepted only when the scene says none; an unknown key is an error.
    out = GameData::findItem(value.text());
    if (!out && !value.isNone())
        value.fail("no upgrade item has the key '" + value.text() + "'");
}

} // namespace game
