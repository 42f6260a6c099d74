/*
 * Loads the numbers of the level about to be played and adds the decorations' bonuses. wake picks
 * the challenge table or the ordinary one, takes one row of it and fills the fields that the rest
 * of the level reads through instance. The counters and the sale event are static and outlast a
 * scene, so they are reset here.
 */
#include "game/level/context/game_manager.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"

namespace game {
namespace {

const Registered<GameManager> registered{"GameManager"};

constexpr int percent = 100;

float bonusShare(DecorateBonus bonus) {
    return static_cast<float>(GameData::getDecoratePlus(bonus)) / percent;
}

} // namespace

bool GameManager::hasRule(ChallengeRule rule) {
    // gameType is filled in ordinary levels too, so the mode has to be tested with it.
    return ChallengeState::isPlayActivityMode && gameType == rule;
}

void GameManager::describe(Schema& schema) {
    schema.field("spx_timeBack", spx_timeBack);
    schema.field("spx_time", spx_time);
    schema.field("spx_timeLight", spx_timeLight);
    schema.field("mCanvas", mCanvas);
    schema.handler("clickBack", this, &GameManager::clickBack);
    schema.handler("showEnd", this, &GameManager::showEnd);
}

void GameManager::wake() {
    instance = this;
    // Drops the listeners of the level before; those of this level must be added after this point.
    onSaleFood.clear();

    const bool isChallenge = ChallengeState::isPlayActivityMode;
    levelData = isChallenge ? &ChallengeState::levelData : &GameData::getLevelData();
    const auto row = static_cast<std::size_t>(isChallenge ? ChallengeState::currentRow() : GameBean::select_level);
    const int tip = levelData->tip.at(row);

    gameType = static_cast<ChallengeRule>(levelData->targetType.at(row));
    data_guestMaxNum = levelData->guestMaxNum.at(row) + GameData::getDecoratePlus(DecorateBonus::guestCount);
    data_openTime = levelData->openTime.at(row);
    data_targetGolds = levelData->targetGolds.at(row);
    // Multiplying comes before the whole-number division: a tip of 8 with a bonus of 15 gives 8 +
    // 120 / 100 = 9, whereas 15 / 100 alone would be 0.
    data_tip = tip + tip * GameData::getDecoratePlus(DecorateBonus::tip) / percent;
    dataGetExp = levelData->getExp.at(row);
    upperWaitTime = bonusShare(DecorateBonus::waitTime);
    upperPatience = bonusShare(DecorateBonus::patience);
}

void GameManager::start() {
    guestCount = 0;
    guestTipCount = 0;
}

void GameManager::clickBack() {
    LoadLevel::loadNewScene(LoadLevel::nameOf(LoadLevel::SceneName::Lobby));
}

void GameManager::showEnd() {
    GameBean::saveGameData();
}

} // namespace game
