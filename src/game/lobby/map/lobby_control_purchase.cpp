// The panel that sells a restaurant.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"

namespace game {
namespace {

/// By restaurant; the food truck is never bought.
constexpr std::array<std::string_view, 6> purchaseAchievements{"", "task_1", "task_2", "task_64", "task_67", "task_70"};

} // namespace

// The two str_lock texts are options and not fields: they are sentences with a "~" where
// showBuyShop puts the unlock condition.
void LobbyControl::describePurchase(Schema& schema) {
    schema.field("p_buyShop", p_buyShop);
    schema.field("b_buyShop", b_buyShop);
    schema.field("t_shopName", t_shopName);
    schema.field("t_infor", t_infor);
    schema.field("t_shopPrice_gold", t_shopPrice_gold);
    schema.field("t_shopPrice_gem", t_shopPrice_gem);
    schema.field("t_buyTips", t_buyTips);
    schema.field("i_shopPic", i_shopPic);
    schema.field("spxShop_list", spxShop_list);
    schema.field("shopSigns", shopSigns);
    schema.option("str_lock_cn", str_lock_cn);
    schema.option("str_lock_en", str_lock_en);
    schema.handler("buyShop", this, &LobbyControl::buyShop);
    schema.handler("closeBuyShop", this, &LobbyControl::closeBuyShop);
}

void LobbyControl::showBuyShop(ShopState state) {
    // Keeps a pointer into the table, which buyShop uses for the price. So showBuyShop has to run
    // before buyShop, and the table row must stay where it is while the panel is open.
    data = &GameData::shopDataList.at(GameBean::select_chapter);
    p_buyShop->show();
    t_shopName->setText(localized(data->name[0], data->name[1]));
    // The number of labels sets the number of lines, so both language tables need at least as many
    // entries.
    for (std::size_t line = 0; line < t_infor.size(); ++line)
        t_infor.at(line)->setText(localized(data->infor_cn.at(line), data->infor_en.at(line)));
    const auto [golds, gems] = data->buyShopCondition;
    t_shopPrice_gold->setNumber(golds);
    t_shopPrice_gem->setNumber(gems);
    i_shopPic->setSprite(spxShop_list.at(GameBean::select_chapter));
    for (int chapter = 0; chapter < std::ssize(shopSigns); ++chapter)
        shopSigns[chapter]->setActive(chapter == GameBean::select_chapter);

    // A purchasable restaurant gets the buy button and a locked one gets the hint. The hint's text
    // is written in either case, and its parent is what is shown or hidden.
    b_buyShop->setActive(state == ShopState::purchasable);
    t_buyTips->setText(fillIn(localized(str_lock_cn, str_lock_en), "~", data->unlockCondition));
    t_buyTips->object().parent()->setActive(state == ShopState::locked);
    InterfaceHub::pushWindow(p_buyShop, this, &LobbyControl::closeBuyShop);
}

void LobbyControl::buyShop() {
    const auto [golds, gems] = data->buyShopCondition;
    // Both prices must be met. At 1000 gold and 20 gems, a player with 1500 gold and 10 gems is
    // told about gems; when both are short, gems are named as well. The purchase panel stays open.
    if (GameBean::playerGems < gems || GameBean::playerGolds < golds) {
        MarketPanels::instance->showNotEnough(GameBean::playerGems < gems ? Currency::gems : Currency::gold);
        KVPlatform::HideIcon();
        return;
    }
    const int chapter = GameBean::select_chapter;
    // The empty entry skips the task update. A restaurant beyond the sixth needs an entry of its
    // own, because at() throws for an index outside the array.
    if (const std::string_view achievement = purchaseAchievements.at(chapter); !achievement.empty())
        TaskShop::updateAchievementTask(achievement);
    ShopBean& shop = GameBean::getShopBean(chapter);
    // The state has to change before the marker and the light are refreshed, since both ask
    // whether the restaurant is open.
    shop.setShopState(ShopState::open);
    shop.setEarnings();
    styleMarker(chapter);
    showLastOpenShopLight();
    closeBuyShop();
    GameBean::addPlayerGolds(-golds, true);
    GameBean::addPlayerGems(-gems, true);
    // Saved after the new state and both payments, so that the restaurant and its price are stored
    // together.
    GameBean::saveGameData();
    updateHUD();
}

void LobbyControl::closeBuyShop() {
    MusicControl::playSound(SoundName::ui_clickClose);
    // Must come before showAdIcon, which stays away while p_buyShop is active. A completed
    // purchase passes through here too.
    p_buyShop->hide();
    showAdIcon();
}

} // namespace game
