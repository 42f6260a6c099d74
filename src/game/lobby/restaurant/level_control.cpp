/*
 * Fills one level card from the saved stars and the level's data, and opens the level's panel when
 * tapped. setData() comes first, since the other methods rely on the chapter, level and star it
 * stores. It ends in showFinalLook(), either at once or after the unlocking effect if the level
 * has just been opened.
 */
#include "game/lobby/restaurant/level_control.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/lobby/upgrades/item_picture.h"

#include <utility>

namespace game {
namespace {

const Registered<LevelControl> registered{"LevelControl"};

constexpr float nextLevelScale = 1.1F;

} // namespace

void LevelControl::describe(Schema& schema) {
    schema.field("anim_button", anim_button);
    schema.field("i_back", i_back);
    schema.field("t_level", t_level);
    schema.field("starBlack", starBlack);
    schema.field("ob_star", ob_star);
    schema.field("i_lock", i_lock);
    schema.field("i_glow", i_glow);
    schema.field("i_unlockItemBack", i_unlockItemBack);
    schema.field("i_itemIcon", i_itemIcon);
    schema.field("eff_openLevel", eff_openLevel);
    schema.handler("startGame", this, &LevelControl::startGame);
}

void LevelControl::setData(int shopIndex, int levelIndex, const LevelData& data) {
    chapter = shopIndex;
    level = levelIndex;
    star = GameBean::getShopBean(chapter).level_stars.at(level);
    t_level->setNumber(level + 1);
    showNewFood(data.newFood.at(level));
    // The order of the two tests matters: exchange() clears the flag, so only the card that is
    // next to play may reach it. Tested first, the flag would be used up by whichever card was
    // filled first.
    if (isNextToPlay() && std::exchange(ShopInforControl::isOpenNewLevel, false))
        startRoutine(unlock());
    else
        showFinalLook();
}

void LevelControl::showNewFood(int newFood) {
    const auto& items = GameData::itemsOf(chapter);
    // The new dish is shown only until the level has its first star. A negative index, or one past
    // the end of the items, means no picture, which also keeps at() below within range.
    i_unlockItemBack->setActive(star == 0 && newFood >= 0 && std::cmp_less(newFood, items.size()));
    if (i_unlockItemBack->active())
        showItemPicture(*i_itemIcon, items.at(newFood), 0);
}

// Holds the card locked for 0.5 s, plays the effect, and opens the card 0.45 s into it, 0.95 s in
// all.
Routine LevelControl::unlock() {
    setOpen(false);
    co_await seconds(0.5F);
    eff_openLevel->play();
    co_await seconds(0.45F);
    showFinalLook();
}

void LevelControl::showFinalLook() {
    if (isNextToPlay() && star == 0) {
        i_back->object().setScale(nextLevelScale);
        i_glow->show();
        anim_button->play("bounce");
    }
    for (std::size_t i = 0; i < ob_star.size(); ++i)
        ob_star.at(i)->setActive(std::cmp_less(i, star));
    // A level opens with the first star of the one before it. Level 0 is tested first, as it has
    // no predecessor and level - 1 would be out of range.
    setOpen(level == 0 || GameBean::getShopBean(chapter).level_stars.at(level - 1) > 0);
}

void LevelControl::setOpen(bool isOpen) {
    object().setInteractable(isOpen);
    starBlack->setActive(isOpen);
    i_lock->setActive(!isOpen);
    i_back->setGrey(!isOpen);
    t_level->setGrey(!isOpen);
}

bool LevelControl::isNextToPlay() const {
    return GameBean::getShopBean(chapter).getOpenProgress() == level;
}

void LevelControl::startGame() {
    GameBean::setSelectLevel(chapter, level);
    ShopInforControl::instance->showLevelInforPanel(level, star);
    // Both numbers are sent counting from 1: chapter 0, level 4 is reported as "1_5".
    KVPlatform::StatisticsStartLevel(fmt::format("{}_{}", chapter + 1, level + 1));
}

} // namespace game
