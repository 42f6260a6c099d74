#pragma once

#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/screen/game_hud.h"
#include "support/game_test.h"

namespace test {

/// Plays levels of the food truck with the lessons switched off.
class LevelTest : public GameTest {
protected:
    LevelTest() { set("isShowGuide", "false"); }

    /// Loads a level, counted from 0, of a game that has booted; its banner is still up.
    void loadLevel(int level);
    /// Boots if need be, loads the level and waits until it runs.
    void openLevel(int level = 0);
    /// Waits for a customer whose order is on show.
    game::GuestControl& seatedGuest();
    /// Hands a customer one food of the order, without cooking it.
    static void feed(game::GuestControl& guest, std::size_t row);
    static void serve(game::GuestControl& guest);
    /// Serves every customer at once and collects what they pay, until the level's result is up.
    void serveEverybody();
    void waitForResult();

    static game::GameHUD& hud() { return *game::GameHUD::instance; }
    static game::GameManager& level() { return *game::GameManager::instance; }
};

} // namespace test
