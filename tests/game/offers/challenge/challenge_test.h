#pragma once

#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/framework_init.h"
#include "game/offers/challenge/activity_mananger.h"
#include "support/level_test.h"

namespace test {

/// The holiday as a player meets it who has signed in already.
class ChallengeTest : public LevelTest {
protected:
    using Event = game::ActivityMananger;

    static std::string noonOf(int day) { return fmt::format("2019-06-{:02}T12:00:00", 4 + day); }

    /// Sets the clock to a day of the event, counted from 0.
    void setDay(int day) {
        setHostTime(noonOf(day));
        preset("isSignToDay", 1);
        preset("signTime", ticksAt(noonOf(day)));
    }

    void presetProgress(int day, int level) {
        preset("progress_index_dwj", day);
        preset("progress_chapter_dwj", day);
        preset("progress_level_dwj", level);
    }

    /// Boots with this many of the day's levels won, and opens the challenge panel.
    void openPanel(int day = 0, int level = 0) {
        setDay(day);
        presetProgress(day, level);
        boot();
        open("LobbyControl.showActivity");
    }

    /// Taps a button and lets the window that it opens come to rest.
    void open(const std::string& binding) {
        click(binding);
        wait(0.4);
    }

    /// From the level-info panel to the end of the banner.
    void startLevel() {
        click("ActivityMananger.startGame");
        waitForScene("LoadingHUD");
        waitForScene("GameHUD");
        waitUntil([] { return !game::GameHUD::isPaused(); });
    }

    void enterLevel(int day = 0, int level = 0) {
        openPanel(day, level);
        open("ActivityMananger.showActivityLevelInfor");
        startLevel();
    }

    void lose() {
        hud().endActivity();
        waitForResult();
        wait(0.4);
    }

    void passMidnight() {
        game::FrameworkInit::nowTime = game::FrameworkInit::nowTime.date() + engine::TimeSpan::fromSeconds(86399);
        wait(5);
    }

    void returnToLobby(const std::string& binding) {
        click(binding);
        waitForScene("Lobby");
        wait(0.6);
    }
};

} // namespace test
