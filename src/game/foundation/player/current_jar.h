#pragma once

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"

namespace game {

/// The piggy bank's jar that is being filled; none once the bank has finished.
inline const Piggy_bank* currentJar() {
    const auto jar = GameData::mPiggyBankDic.find(GameBean::indexPiggy + 1);
    return GameBean::isFinishPiggy || jar == GameData::mPiggyBankDic.end() ? nullptr : &jar->second;
}

} // namespace game
