#pragma once

#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/prelude.h"
#include "support/game_test.h"

#include <fmt/format.h>

#include <string_view>

namespace test {

/// The lobby of a player who has no lesson and no sign-in waiting, on a Monday, when there is no sale.
class LobbyTest : public GameTest {
protected:
    static constexpr std::string_view today = "2026-12-28T12:00:00";

    LobbyTest() {
        set("isShowGuide", "false");
        setDeviceTime(today);
        preset("isSignToDay", 1);
        preset("signTime", ticksAt(today));
    }

    /// Boots, and waits until the map takes taps.
    void enterLobby() {
        boot();
        wait(0.6);
    }

    /// Loads the lobby anew, as the return from a level does.
    void reloadLobby() {
        game::LoadLevel::loadNewScene("Lobby");
        step(3);
    }

    /// Taps a button and lets the window that it opens come to rest.
    void open(const std::string& binding) {
        click(binding);
        wait(0.4);
    }

    /// Switches the game to "chinese" or "english" in the settings, as a player does, and closes them again.
    void chooseLanguage(std::string_view language) {
        open("LobbyControl.showSetting");
        tap(fmt::format("settingsPanel/{}", language));
        back();
    }
};

} // namespace test
