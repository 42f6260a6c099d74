#pragma once

namespace engine {
class Object;
}

namespace game {

class ShopBean;

/// Pays a restaurant's daily gold into the purse, with coins that fly from `source`, starts the next cycle and saves.
/// `isUpdate` redraws the purse at once.
void collectPayout(ShopBean& shop, const engine::Object& source, bool isUpdate);

} // namespace game
