#include "game/foundation/data/shop_upgrade_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/prelude.h"

namespace game {
namespace {

/// Shows a decoration or a piece of equipment as it looks at its upgrade level.
class UpdateImageControl : public Component {
public:
    void describe(Schema& schema) override {
        schema.field("data", data);
        schema.field("spx_img", spx_img);
        schema.option("isUnLock", isUnLock);
        schema.option("ob_item", ob_item);
    }

private:
    void wake() override {
        const ShopBean& shop = GameBean::getShopBean();
        const auto level = static_cast<std::size_t>(shop.getItemLevel(data->key));
        object().require<Image>().setSprite(spx_img.at(std::min(level, spx_img.size() - 1)));
        if (isUnLock && ob_item && shop.getOpenProgress() < data->unlockLevel)
            ob_item->hide();
    }

    const ShopUpgradeData* data = nullptr;
    std::vector<Sprite> spx_img;
    /// Hides `ob_item` while the item is locked.
    bool isUnLock = false;
    Handle<Object> ob_item;
};

const Registered<UpdateImageControl> registered{"UpdateImageControl"};

} // namespace
} // namespace game
