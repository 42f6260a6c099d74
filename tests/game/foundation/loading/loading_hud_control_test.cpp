/*
 * Checks the loading screen both as the title after launch, where it waits for a button, and
 * between later scenes, where it loads at once. The helpers return as soon as an awaited control
 * is shown, so the checks after them see the screen before it goes. Edition, open activity and
 * advert mode change its look, and each is set before the screen opens.
 */
#include "game/foundation/data/game_data.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/startup/load_level.h"
#include "game/offers/challenge/activity_mananger.h"
#include "support/blank_stage_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LoadingScreen : public test::BlankStageTest {
protected:
    void launchToTitle() {
        launch();
        waitUntil([] { return isShown("btn_GameStart"); });
    }
    void openLoadingScreen(const std::string& overlay = {}) {
        LoadLevel::loadSceneLoadingHUD("Blank", overlay);
        waitUntil([] { return isShown("t_progress"); });
    }
    static std::string pictureOf(std::string_view path) { return find(path).require<Image>().sprite()->name; }
};

TEST_F(LoadingScreen, TheTitleWaitsForItsButtonAndThenCountsToTheLobby) {
    useHost();
    launchToTitle();
    // The title must neither move on by itself nor, when back is pressed, ask the host for an exit
    // dialog.
    wait(5);
    back();
    EXPECT_TRUE(calls("ShowExitDialog").empty());
    EXPECT_TRUE(showsText("删除游戏将无法恢复"));
    EXPECT_FALSE(isShown("t_tips") || isShown("t_progress"));

    tap("btn_AgeLimit");
    wait(0.5);
    // The age notice covers the start button, so it has to be closed before the game can be
    // started.
    EXPECT_FALSE(canReach(find("btn_GameStart")));
    tap("btn_AgeLimitClose");
    tap("btn_GameStart");
    // Which tip appears is not fixed, so the test asks only that it comes from the list for the
    // language.
    EXPECT_THAT(GameData::tips_cn, Contains(textOf("t_tips")));
    waitUntil([] { return textOf("t_progress") == "100%"; }, 2);
    waitForScene("Lobby");
    EXPECT_TRUE(calls("ShowNative").empty());
}

TEST_F(LoadingScreen, ALaterOneLoadsAtOnceAndAddsItsOverlay) {
    bootToBlankStage();
    GameBean::gameLanguage = Language::english;
    openLoadingScreen("ViewHelpers");
    EXPECT_FALSE(isShown("btn_GameStart") || isShown("btn_AgeLimit") || isShown("t_deletInfor"));
    EXPECT_THAT(GameData::tips_en, Contains(textOf("t_tips")));
    waitForScene("ViewHelpers");
    // The list is exact, so the loading screen itself must have gone by now.
    EXPECT_THAT(Scenes::names(), ElementsAre("Blank", "ViewHelpers"));
}

TEST_F(LoadingScreen, TheEditionHasItsOwnLookWhichTheHolidayOverrides) {
    set("isTuvoVersion", "true");
    bootToBlankStage();
    openLoadingScreen();
    EXPECT_EQ(pictureOf("loading/logo"), "loading/logo-edition");
    EXPECT_TRUE(isShown("editionChef") && !isShown("chef") && !isShown("dumpling"));
    waitForScene("Blank");

    // The edition is still set, so the festival look shows that an open activity takes precedence.
    ActivityMananger::isOpenActivity = EventState::open;
    openLoadingScreen();
    EXPECT_EQ(pictureOf("loading/back"), "loading/festival");
    EXPECT_TRUE(isShown("dumpling") && !isShown("editionChef") && !isShown("chef"));
}

TEST_F(LoadingScreen, ANativeAdvertTakesTheFiguresPlaceUntilTheScreenGoes) {
    useHost();
    bootToBlankStage();
    FrameworkInit::isAdMode = true;
    openLoadingScreen();
    EXPECT_FALSE(isShown("chef"));
    EXPECT_THAT(calls("ShowNative"), ElementsAre(testing::HasSubstr("1000,392")));
    waitForScene("Blank");
    // One more step after the scene change gives the departing screen time to hide its advert.
    step();
    EXPECT_EQ(calls("HideNative").size(), 1U);
}

} // namespace
} // namespace game
