// The restaurant screen's upgrade panel and the counters on its two tabs.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/lobby/upgrades/shop_upgrade_control.h"
#include "game/lobby/upgrades/upgrade_tasks.h"

#include <algorithm>

namespace game {
namespace {

using Card = Handle<ShopUpgradeControl>;

/// The cards that can still be upgraded come first.
void arrange(const std::vector<Card>& cards, Object& content) {
    // The layout places the cards by their order among the children, so it has to be on for the
    // moves below to show. Finished and locked cards go to the end one after another: A
    // (finished), B, C (locked), D becomes B, D, A, C. The vector keeps its own order.
    content.require<Layout>().setEnabled(true);
    for (const Card& card : cards)
        if (card->isLvMax() || card->getLockState())
            card->object().moveToLast();
}

// Clears each mark before setting at most one, so a list without a candidate shows none. Locked or
// busy cards and those without a positive price are passed over. On equal prices the earlier card
// wins: of 300, 200 and 200 the second is marked.
void recommendCheapest(const std::vector<Card>& cards) {
    ShopUpgradeControl* cheapest = nullptr;
    for (const Card& card : cards) {
        card->showRecommed(false);
        const bool isCandidate = !card->getLockState() && card->getUpgradeGold() > 0 && card->isIdle();
        if (isCandidate && (!cheapest || card->getUpgradeGold() < cheapest->getUpgradeGold()))
            cheapest = card.get();
    }
    if (cheapest)
        cheapest->showRecommed(true);
}

/// How many of all the cards' levels have been reached, from 0 to 1.
float levelShare(const std::vector<Card>& cards) {
    // Levels are summed over the cards, so an item with many levels weighs more. Cards at 2 of 3
    // and 1 of 5 give 3 / 8 = 0.375, not the mean of their two shares. Hidden items count on
    // neither side, and a list without levels gives 0 instead of dividing by zero.
    int reached = 0;
    int all = 0;
    for (const Card& card : cards) {
        if (card->getType() != ItemKind::hidden) {
            reached += card->getLv();
            all += card->getLvMax();
        }
    }
    return all > 0 ? static_cast<float>(reached) / static_cast<float>(all) : 0;
}

int countWaiting(const std::vector<Card>& cards) {
    return static_cast<int>(std::ranges::count_if(cards, [](const Card& card) { return card->isWaiting(); }));
}

} // namespace

void ShopInforControl::describeUpgrades(Schema& schema) {
    schema.field("b_upgrade_chufang", b_upgrade_chufang);
    schema.field("b_upgrade_zhuangshi", b_upgrade_zhuangshi);
    schema.field("p_upgrade", p_upgrade);
    schema.field("pb_upgrade", pb_upgrade);
    schema.field("sv_FoodScroll", sv_FoodScroll);
    schema.field("sv_DecorateScroll", sv_DecorateScroll);
    schema.field("sw_FoodContent", sw_FoodContent);
    schema.field("sw_DecorateContent", sw_DecorateContent);
    schema.field("guide_step22", guide_step22);
    kitchenTab.describe(schema, "chufang", "i_upgradeChufangMark");
    decorationTab.describe(schema, "zhuangshi", "i_upgradeZhuangshiMark");
    schema.handler("showUpgrade", this, &ShopInforControl::showUpgrade);
    schema.handler("clickKitchenTab", this, &ShopInforControl::clickKitchenTab);
    schema.handler("clickShopTab", this, &ShopInforControl::clickShopTab);
    schema.handler("closeUpgrade", this, &ShopInforControl::closeUpgrade);
}

void ShopInforControl::buildUpgradeCards() {
    for (const ShopUpgradeData& item : GameData::itemsOf(shopBean->id)) {
        // Whatever is not a decoration goes to the kitchen's list, hidden items included, which is
        // why levelShare has to leave those out.
        const bool isDecoration = item.type == ItemKind::decoration;
        auto& card = pb_upgrade.create<ShopUpgradeControl>(isDecoration ? *sw_DecorateContent : *sw_FoodContent);
        card.setData(*shopBean, item);
        (isDecoration ? trans_decoratList : trans_foodList).emplace_back(&card);
    }
    // The counters and recommendations look at whole lists, so they wait until the last card is in
    // place.
    upgradesChanged();
}

void ShopInforControl::showUpgrade(bool isShowChufang) {
    if (!isInitSuccess)
        return;
    // One of the two tabs acts and plays its click; opening the panel plays its own.
    clickKitchenTab(isShowChufang);
    clickShopTab(!isShowChufang);
    // The cards that appear now read the list of new items, which is forgotten after this one look.
    openPanel(*p_upgrade, &ShopInforControl::closeUpgrade);
    // The emptied list is saved at once, so the same items are not announced as new after a
    // restart.
    GameBean::upgradeItemNewList.clear();
    GameBean::saveUpgradeItemNewList();
    // Sorting is repeated at each opening, because upgrades bought since the last one may have
    // finished a card. Both lists are sorted, as the player can change tabs without reopening the
    // panel.
    arrange(trans_foodList, *sw_FoodContent);
    arrange(trans_decoratList, *sw_DecorateContent);
    updateRecommed();
    lessons::raise(Cue::upgradesOpened, *p_upgrade);
}

void ShopInforControl::clickKitchenTab(bool check) {
    // The tab being switched off reports false. Acting on that would play a second click and could
    // bring back the page just left.
    if (!check)
        return;
    MusicControl::playSound(SoundName::ui_click);
    showUpgradeTab(true);
}

void ShopInforControl::clickShopTab(bool check) {
    if (!check)
        return;
    MusicControl::playSound(SoundName::ui_click);
    showUpgradeTab(false);
}

void ShopInforControl::showUpgradeTab(bool isShowKitchen) {
    sv_FoodScroll->setActive(isShowKitchen);
    sv_DecorateScroll->setActive(!isShowKitchen);
}

void ShopInforControl::closeUpgrade() {
    closePanel(*p_upgrade);
    lessons::raise(Cue::upgradesClosed, *p_upgrade);
}

// Recommendations come last because they depend on which cards are idle, and the step before runs
// the decorations' time logic.
void ShopInforControl::upgradesChanged() {
    feedUpgradeTasks(*shopBean);
    updateUpgradeMaskState();
    updateRecommed();
}

void ShopInforControl::updateUpgradeMaskState() {
    // Decorations run their time logic before the counting below, so that their counter shows the
    // state it leaves.
    for (const Card& card : trans_decoratList)
        card->logicTime();
    // The kitchen's mark waits for its lesson, while the decorations' mark is allowed from the
    // start.
    kitchenTab.show(levelShare(trans_foodList), countWaiting(trans_foodList),
                    lessons::hasReached(LessonMark::kitchenUpgradeCard));
    decorationTab.show(levelShare(trans_decoratList), countWaiting(trans_decoratList), true);
}

// The tabs are judged separately, so one card in each can be recommended at the same time.
void ShopInforControl::updateRecommed() {
    recommendCheapest(trans_foodList);
    recommendCheapest(trans_decoratList);
}

} // namespace game
