// The restaurant screen's level list, its paging, and the panel from which a level starts.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/loading/cloud_control.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/language.h"
#include "game/level/boosters/prop_manager.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/lobby/restaurant/level_control.h"
#include "game/lobby/restaurant/shop_infor_control.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// The list's own units, which its parent scales down. It moves to the left, so its positions are negative.
constexpr float cardStep = -436;
constexpr float levelScrollMoveWidth = 5 * cardStep;
constexpr float levelScrollWidth = -15286;

/// The next level to play stands in the middle of the page, up to this open progress; beyond it the list stands at its
/// end.
constexpr int cardsBeforeTheNext = 2;
constexpr int lastCentredProgress = 36;
constexpr float pageSeconds = 0.3F;

/// The list cannot move any further forwards (`dir` 1) or back (-1).
bool isAtEnd(float x, int dir) {
    return dir > 0 ? std::trunc(x) <= levelScrollWidth + 1 : std::trunc(x) >= -1;
}

Vec2 listPosition(float x) {
    return {std::clamp(x, levelScrollWidth, 0.0F), 0};
}

} // namespace

void ShopInforControl::describeLevels(Schema& schema) {
    schema.field("sv_level", sv_level);
    schema.field("p_levelInforPanel", p_levelInforPanel);
    schema.field("t_levelName", t_levelName);
    schema.field("i_stars", i_stars);
    schema.field("t_target", t_target);
    schema.field("guide_step4", guide_step4);
    schema.handler("setScrollPortPostion", this, &ShopInforControl::setScrollPortPostion);
    schema.handler("startGame", this, &ShopInforControl::startGame);
    schema.handler("closeLevelInforPanel", this, &ShopInforControl::closeLevelInforPanel);
}

void ShopInforControl::initLevelCards() {
    const LevelData& levelData = GameData::getLevelData();
    for (int i = 0; i < sv_level->childCount(); ++i)
        sv_level->child(i).require<LevelControl>().setData(shopBean->id, levelData.levelIndex.at(i), levelData);
    guide_step3 = &sv_level->child(0);
    guide_step23 = &sv_level->child(1);
}

void ShopInforControl::placeLevelList() {
    // From here on the cards keep their places, even while a lesson lifts one out.
    sv_level->require<SizeFitter>().setEnabled(false);
    sv_level->require<Layout>().setEnabled(false);
    const int progress = shopBean->getOpenProgress();
    sv_level->setPosition(progress > lastCentredProgress
                              ? listPosition(levelScrollWidth)
                              : listPosition(static_cast<float>(progress - cardsBeforeTheNext) * cardStep));
}

void ShopInforControl::setScrollPortPostion(int dir) {
    MusicControl::playSound(SoundName::ui_click);
    Tween::killAll(*sv_level);
    sv_level->getAbove<ScrollView>()->stopMoving();
    if (std::abs(dir) != 1)
        return;
    const float x = sv_level->position().x;
    if (isAtEnd(x, dir))
        goToNeighbour(dir);
    else
        Tween::move(*sv_level, listPosition(x + static_cast<float>(dir) * levelScrollMoveWidth), pageSeconds);
}

void ShopInforControl::goToNeighbour(int dir) {
    const int neighbour = shopBean->id + dir;
    if (neighbour < 0 || std::cmp_greater_equal(neighbour, GameBean::shopBeans.size()))
        return;
    GameBean::select_chapter = neighbour;
    if (showShopLockState()) {
        close();
    } else {
        CloudControl::isJumpShop = true;
        TipsManager::instance->showCloud();
    }
}

/// Offers the selected restaurant in the lobby unless it is owned, and says whether it did.
bool ShopInforControl::showShopLockState() {
    const ShopBean& shop = GameBean::getShopBean(GameBean::select_chapter);
    if (!shop.isOpen() && LobbyControl::instance)
        LobbyControl::instance->showBuyShop(shop.shopState);
    return !shop.isOpen();
}

void ShopInforControl::showLevelInforPanel(int level, int starNum) {
    lessons::raise(Cue::levelChosen, *p_levelInforPanel);
    PropManager::selectPropList = {};
    openPanel(*p_levelInforPanel, &ShopInforControl::closeLevelInforPanel);
    t_levelName->setText(fillIn(localized("第x关", "Level x"), "x", level + 1));
    for (std::size_t i = 0; i < i_stars.size(); ++i)
        i_stars.at(i)->setActive(std::cmp_less(i, starNum));
    t_target->setNumber(GameData::getLevelData().targetGolds.at(level));
}

void ShopInforControl::closeLevelInforPanel() {
    closePanel(*p_levelInforPanel);
}

void ShopInforControl::startGame() {
    MarketPanels::instance->p_ui->hide();
    MusicControl::playSound(SoundName::ui_click);
    lessons::raise(Cue::levelStarted);
    LoadLevel::loadSelectedLevel();
}

} // namespace game
