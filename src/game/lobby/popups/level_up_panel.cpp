/*
 * Fills and lays out the level-up panel. refresh() reads the player's level and its reward, looks
 * for a restaurant whose unlock condition equals that level, and picks the shorter or the taller
 * layout by the outcome. The restaurant's picture is found by name when needed and let go in
 * onHide(). The panel only displays the reward; TipsManager pays it when the panel closes.
 */
#include "game/lobby/popups/level_up_panel.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/language.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view levelUpInfor_cn = "您已达到游戏等级~级";
constexpr std::string_view levelUpInfor_en = "You have reached experience level ~";

/// The panel's measures, at twice the scale of the canvas.
struct Arrangement {
    float height;
    float messageY;
    float buttonsY;
};
constexpr Arrangement plain{880, -355, 400};
constexpr Arrangement withRestaurant{1283, -300, 330};
constexpr float pictureScale = 2;

const Registered<LevelUpPanel> registered{"LevelUpPanel"};

} // namespace

void LevelUpPanel::describe(Schema& schema) {
    schema.field("t_infor", t_infor);
    schema.field("t_goldNum", t_goldNum);
    schema.field("t_gemNum", t_gemNum);
    schema.field("rt_p_back", rt_p_back);
    schema.field("t_newShopInfor", t_newShopInfor);
    schema.field("newShopPic", newShopPic);
    schema.field("view_button", view_button);
    schema.field("shopPictures", shopPictures);
}

void LevelUpPanel::refresh() {
    // playerLv is one below the number shown: a playerLv of 4 reads as level 5 and looks for a
    // shop whose unlockCondition is 5.
    const int level = GameBean::playerLv + 1;
    t_infor->setText(fillIn(localized(levelUpInfor_cn, levelUpInfor_en), "~", level));
    t_goldNum->setText("+" + std::to_string(GameData::playerlvData.getGold()));
    t_gemNum->setText("+" + std::to_string(GameData::playerlvData.getGem()));

    const auto& shops = GameData::shopDataList;
    const auto shop = std::ranges::find(shops, level, &ShopData::unlockCondition);
    const bool hasRestaurant = shop != shops.end();
    // Set both ways, because the same panel is refilled at the next level and may still hold the
    // last restaurant.
    t_newShopInfor->object().setActive(hasRestaurant);
    newShopPic->object().setActive(hasRestaurant);
    if (hasRestaurant)
        showRestaurant(static_cast<std::size_t>(shop - shops.begin()));

    const Arrangement& arrangement = hasRestaurant ? withRestaurant : plain;
    rt_p_back->setSize({rt_p_back->size().x, arrangement.height});
    t_infor->object().setPosition({0, arrangement.messageY});
    view_button->setPosition({0, arrangement.buttonsY});
}

void LevelUpPanel::showRestaurant(std::size_t index) {
    const ShopData& shop = GameData::shopDataList[index];
    t_newShopInfor->setText(localized(shop.unlockInfor_cn, shop.unlockInfor_en));
    // shopPictures must follow the order of shopDataList; at() throws if a shop has no entry
    // there.
    newShopPic->setSprite(Resources::findSprite(shopPictures.at(index)));
    newShopPic->object().setScale(pictureScale);
}

// Lets go of the sprite while the panel is hidden; showRestaurant() finds it again by name.
void LevelUpPanel::onHide() {
    newShopPic->setSprite(nullptr);
}

} // namespace game
