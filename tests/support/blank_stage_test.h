#pragma once

#include "game/foundation/player/game_bean.h"
#include "game/lobby/popups/tips_manager.h"
#include "support/game_test.h"

namespace test {

/// The running game with nothing loaded but its persistent object, so that no screen acts on its own.
class BlankStageTest : public GameTest {
protected:
    void bootToBlankStage() {
        set("isShowGuide", "false");
        boot();
        game::TipsManager::instance->p_sign->hide();
        game::GameBean::isSignToDay = true;
        engine::Scenes::load("Blank");
        step(2);
        game().happenings() = {};
    }
};

} // namespace test
