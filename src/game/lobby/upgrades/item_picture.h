#pragma once

namespace engine {
class Image;
}

namespace game {

struct ShopUpgradeData;

/// Shows an upgrade item as it looks at a level. The image keeps its own picture for an item that has none.
void showItemPicture(engine::Image& image, const ShopUpgradeData& item, int lv);

} // namespace game
