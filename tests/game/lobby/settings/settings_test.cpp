/*
 * Checks that the settings panel acts at once on language, sound and music, and that its contact
 * page reaches the host and the browser. Choices are read back both from the screen and from the
 * stored preferences. The panel is opened first and the sounds cleared after it, so that only the
 * switches are heard.
 */
#include "../lobby_test.h"
#include "game/foundation/audio/music_control.h"

namespace game {
namespace {

class Settings : public test::LobbyTest {
protected:
    void openSettings() {
        boot();
        open("LobbyControl.showSetting");
        sounds().clear();
    }
};

TEST_F(Settings, TheLanguageSwitchesAtOnceInAnyOrderOfTaps) {
    openSettings();
    tap("settingsPanel/chinese");
    // Chinese is already in use, so choosing it again makes no sound.
    EXPECT_TRUE(sounds().empty());

    // Two rounds, as a switch that worked just the first time would pass a single one.
    for (int round = 0; round < 2; ++round) {
        tap("settingsPanel/english");
        EXPECT_EQ(textOf("shop0/name"), "Food Truck");
        EXPECT_EQ(textOf("mainPage/title"), "Settings");
        EXPECT_EQ(textOf("version"), "当前游戏版本:  1.0.0");
        EXPECT_EQ(Prefs::getInt("gameLanguage"), 1);
        EXPECT_TRUE(isShown("english/i_image") && !isShown("chinese/i_image"));

        tap("settingsPanel/chinese");
        EXPECT_EQ(textOf("shop0/name"), "快餐车");
        EXPECT_EQ(textOf("version"), "当前游戏版本:  1.0.0");
    }
}

TEST_F(Settings, SoundClicksOnlyWhenTurnedOnAndMusicComesBack) {
    openSettings();
    click("SettingControl.changeSound");
    // Turning sound off silences its own click. Turning it on is heard, since the click comes
    // after the change.
    EXPECT_TRUE(sounds().empty());
    // The default is the opposite of what is expected, so a preference that was never written
    // fails here.
    EXPECT_EQ(Prefs::getInt("isSoundOn", 1), 0);
    EXPECT_TRUE(isShown("sound/off") && !isShown("sound/on"));
    click("SettingControl.changeSound");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_click"});

    click("SettingControl.changeMusic");
    EXPECT_FALSE(MusicControl::instance->music().isPlaying());
    EXPECT_EQ(Prefs::getInt("isMusicOn", 1), 0);
    click("SettingControl.changeMusic");
    // The music is started once more, not just unmuted.
    EXPECT_EQ(std::ranges::count(sounds(), "bg_lobby"), 1);
}

TEST_F(Settings, TheContactPageReachesTheHostAndGivesWayToTheMainPage) {
    useHost();
    openSettings();
    open("SettingControl.showContact");
    click("SettingControl.click_tel");
    EXPECT_EQ(calls("callTel").size(), 1U);

    back();
    // One step back from the contact page closes the whole panel, and the next opening begins at
    // the main page.
    EXPECT_FALSE(isShown("settingsPanel"));
    open("LobbyControl.showSetting");
    EXPECT_TRUE(isShown("mainPage") && !isShown("contactPage"));
}

TEST_F(Settings, OnlyAWebLinkThatIsSetReachesTheBrowser) {
    const std::string link = "https://example.com/WeChat/?k=1a&i=2";
    set("officialAccountLink", link);
    openSettings();
    open("SettingControl.showContact");
    click("SettingControl.click_openGongzhonghao");
    // None of these may be recorded: the list below holds the configured link alone, with its
    // query unchanged.
    for (const char* other : {"", "file:///etc/passwd", "--help"})
        App::openUrl(other);
    EXPECT_THAT(game().happenings().urls, testing::ElementsAre(link));
}

} // namespace
} // namespace game
