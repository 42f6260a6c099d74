#pragma once

#include "game/foundation/player/saved_json.h"
#include "game/foundation/player/shop_bean.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The saved form of a restaurant record.
nlohmann::ordered_json toJson(const ShopBean& shop);

/// The complete and valid record of `restaurant` that a saved object describes.
ShopBean readShopBean(const SavedJson& record, int restaurant);

} // namespace game
