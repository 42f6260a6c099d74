/*
 * Picks an item's sprite by level and holds at the last one: with three sprites, level 5 shows
 * index 2. A sprite that isn't found changes nothing.
 */
#include "game/lobby/upgrades/item_picture.h"

#include "game/foundation/data/shop_upgrade_data.h"
#include "game/prelude.h"

#include <algorithm>

namespace game {

void showItemPicture(Image& image, const ShopUpgradeData& item, int lv) {
    if (item.spx_icon.empty())
        return;
    const std::size_t index = std::min(static_cast<std::size_t>(lv), item.spx_icon.size() - 1);
    if (const Sprite picture = Resources::findSprite(item.spx_icon[index]))
        image.setSprite(picture);
}

} // namespace game
