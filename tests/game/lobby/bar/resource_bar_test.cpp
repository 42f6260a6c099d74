/*
 * Checks the gold, gem, level and experience displays of the lobby against changes made directly
 * through GameBean. The numbers count towards a new value over about a second, so tests read them
 * midway or after waiting for the count to end. One test also holds the market shortcut against
 * the lesson flag.
 */
#include "../lobby_test.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/guide_manange.h"

namespace game {
namespace {

using ResourceBar = test::LobbyTest;

TEST_F(ResourceBar, CountsEndOnTheLatestPurse) {
    boot();
    EXPECT_EQ(textOf("resourceBar/gold"), "800");
    GameBean::addPlayerGolds(-500, true);
    // A tenth of a second into the count from 800 to 300, the label must lie strictly between the
    // two.
    wait(0.1);
    EXPECT_GT(std::stoi(textOf("resourceBar/gold")), 300);
    EXPECT_LT(std::stoi(textOf("resourceBar/gold")), 800);
    // Arrives while the first count is still running, which must then end on 345 and not on 300.
    GameBean::addPlayerGolds(45, true);
    GameBean::addPlayerGems(9, true);
    wait(1.1);
    EXPECT_EQ(textOf("resourceBar/gold"), "345");
    EXPECT_EQ(textOf("resourceBar/gems"), "9");
}

TEST_F(ResourceBar, ANegativePurseReadFromTheSaveShowsAsNothing) {
    preset("playerGolds", -1);
    preset("playerGems", -20);
    boot();
    EXPECT_EQ(textOf("resourceBar/gold"), "0");
    EXPECT_EQ(textOf("resourceBar/gems"), "0");
    EXPECT_EQ(Prefs::getInt("playerGems"), 0);
}

TEST_F(ResourceBar, ABarThatWasHiddenShowsTheValuesAtOnce) {
    boot();
    Object& bar = find("resourceBar");
    GameBean::addPlayerGolds(100, true);
    bar.hide();
    GameBean::addPlayerGolds(100, true);
    bar.show();
    // Two frames are far too short for a count, so 1000 can only appear if the bar takes the
    // current value when shown.
    step(2);
    EXPECT_EQ(textOf("resourceBar/gold"), "1000");
}

TEST_F(ResourceBar, ALevelUpRefillsTheBarAndSparklesForTwoSeconds) {
    boot();
    const Image& fill = find("experience/fill").require<Image>();
    // Stops one point short of the next level. The 4 points added later complete the level with
    // one and carry 3 over.
    GameBean::addPlayerExp(GameData::playerlvData.getNextLvExp() - 1, true);
    wait(1.1);
    GameBean::addPlayerExp(4, true);
    EXPECT_EQ(fill.fill(), 0);
    EXPECT_EQ(textOf("resourceBar/level"), "2");

    wait(1.9);
    // Must be read again, since the level has changed and the next one has its own requirement.
    const int needed = GameData::playerlvData.getNextLvExp();
    EXPECT_EQ(textOf("experience/value"), fmt::format("3/{}", needed));
    EXPECT_FLOAT_EQ(fill.fill(), 3.0F / static_cast<float>(needed));
    EXPECT_TRUE(isShown("resourceBar/levelUp"));
    wait(0.2);
    EXPECT_FALSE(isShown("resourceBar/levelUp"));
}

TEST_F(ResourceBar, TheShortcutsRestDuringALesson) {
    boot();
    GuideManange::isDoGuide = true;
    click("ResourceUiControl.onClick_showMarket(1)");
    EXPECT_EQ(GameBean::clickShopTodayCount, 0);
    GuideManange::isDoGuide = false;
    click("ResourceUiControl.onClick_showMarket(1)");
    EXPECT_EQ(GameBean::clickShopTodayCount, 1);
}

} // namespace
} // namespace game
