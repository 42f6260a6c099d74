/*
 * Builds the list of restaurants, loads the save over it at start, and applies changes to gold,
 * gems, experience and level while the game runs. Gold and gems share one path that also saves the
 * player data and reports spending to the achievements. Experience can raise the level, which in
 * turn puts restaurants up for sale, and is left for the caller to save. The state is static, so
 * the steps of `wake` must finish before other code relies on it.
 */
#include "game/foundation/player/game_bean.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/saturating.h"
#include "game/foundation/startup/build_switches.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/popup_layer.h"
#include "game/prelude.h"

namespace game {
namespace {

const Registered<GameBean> registered{"GameBean"};

constexpr std::string_view goldSpentAchievement = "task_72";
constexpr std::string_view gemsSpentAchievement = "task_73";
constexpr std::string_view playerLevelAchievement = "task_78";

void changePurse(int& purse, int value, bool isUpdate, std::string_view spendingAchievement) {
    purse = saturatingAdd(purse, value);
    if (isUpdate)
        InterfaceHub::updateUI();
    // Widened before negating, because the smallest int has no positive counterpart: -50 reports
    // 50, but -2147483648 would overflow as an int.
    if (value < 0)
        TaskShop::updateAchievementTask(spendingAchievement, saturate(-std::int64_t{value}));
    GameBean::savePlayerData();
}

void gainLevel() {
    // Taken off before the level rises, so the cost is the one that the loop in `addPlayerExp` has
    // just tested.
    GameBean::playerExp -= GameData::playerlvData.getNextLvExp();
    ++GameBean::playerLv;
    const int shownLevel = GameBean::playerLv + 1;
    KVPlatform::onPlayerlevel(shownLevel);
    TaskShop::updateAchievementTask(playerLevelAchievement, shownLevel);
    GameBean::setShopState();
}

} // namespace

void GameBean::wake() {
    try {
        makeRestaurants();
        // Needs the fresh restaurants, since saved records replace them by index.
        readGameSave();
        // Comes after the save is read, whose records would otherwise replace the restaurants
        // opened here.
        if (BuildSwitches::isUnlockAllShop) {
            for (ShopBean& shop : shopBeans)
                shop.setShopState(ShopState::open);
        }
        GuideManange::readGuideSave();
    } catch (const std::exception& error) {
        // Playing on would write half-loaded progress over the player's save.
        throw FatalError(error.what());
    }
}

void GameBean::makeRestaurants() {
    shopBeans.clear();
    for (int id = 0; id < std::ssize(GameData::shopDataList); ++id) {
        ShopBean& shop = shopBeans.emplace_back(id);
        if (id == 0 || BuildSwitches::isUnlockAllLevel)
            shop.setShopState(ShopState::open);
        if (BuildSwitches::isUnlockAllLevel)
            shop.setLevelAll3Star();
    }
}

void GameBean::setSelectLevel(int chapterIndex, int levelIndex) {
    select_chapter = chapterIndex;
    select_level = levelIndex;
}

ShopBean& GameBean::getShopBean() {
    if (ChallengeState::isPlayActivityMode)
        return ChallengeState::activity_shopBean.at(ChallengeState::currentRow());
    return getShopBean(select_chapter);
}

ShopBean& GameBean::getShopBean(int chapter) {
    return shopBeans.at(chapter);
}

ShopBean& GameBean::getLastShopBean() {
    // Searches from the back: with restaurants 0, 1 and 3 open it finds 3.
    const auto last = std::find_if(shopBeans.rbegin(), shopBeans.rend(), std::mem_fn(&ShopBean::isOpen));
    return last != shopBeans.rend() ? *last : getShopBean(0);
}

void GameBean::setShopState() {
    for (ShopBean& shop : shopBeans)
        shop.offerWhenReached();
}

void GameBean::addPlayerGolds(int value, bool isUpdate) {
    changePurse(playerGolds, value, isUpdate, goldSpentAchievement);
}

void GameBean::addPlayerGems(int value, bool isUpdate) {
    changePurse(playerGems, value, isUpdate, gemsSpentAchievement);
}

int GameBean::lastPlayerLv() {
    return static_cast<int>(GameData::playerlvData.exp.size()) - 1;
}

void GameBean::addPlayerExp(int exp, bool isUpdate) {
    if (playerLv >= lastPlayerLv())
        return;

    const int levelBefore = playerLv;
    playerExp = saturatingAdd(playerExp, exp);
    // One call can gain several levels: with costs of 100 and then 150, 80 experience plus 200
    // makes 280, which leaves 180 after the first level and 30 after the second.
    while (playerLv < lastPlayerLv() && playerExp >= GameData::playerlvData.getNextLvExp())
        gainLevel();
    // At the last level the experience is pinned to the full mark, and later calls return at the
    // top.
    if (playerLv == lastPlayerLv())
        playerExp = GameData::playerlvData.getNextLvExp();

    // Governs the redraw only; a level gained is announced below either way, once per call however
    // many levels it spans.
    if (isUpdate) {
        InterfaceHub::updateUI();
        InterfaceHub::updateExp.raise();
    }
    if (playerLv == levelBefore)
        return;
    if (LoadLevel::isLoaded(LoadLevel::SceneName::GameHUD))
        isGameHUDLvUp = true;
    else
        showLvUp();
}

void GameBean::showLvUp() {
    InterfaceHub::updateLevelUp_Eff();
    if (PopupLayer::instance)
        PopupLayer::instance->showLevelUp();
}

} // namespace game
