/*
 * Plays the piggy bank offer through the lobby: one test empties the jars in turn and adds up gems
 * and prices, the other measures the jar's text in both languages. The jar's contents are set
 * directly in GameBean's static fields, and the panel is closed and opened again to show them. The
 * lobby has to be entered before the offer can be opened.
 */
#include "../market_test.h"
#include "game/foundation/data/game_data.h"

namespace game {
namespace {

class PiggyBank : public test::MarketTest {
protected:
    void reopenWith(int gems) {
        tap("piggyBank/close");
        GameBean::hadPiggyGems = gems;
        open("LobbyControl.onClick_showPiggy");
    }
};

TEST_F(PiggyBank, TheFreeJarMustBeFullAndTheOthersAreBoughtToTheLast) {
    useHost();
    enterLobby();
    open("LobbyControl.onClick_showPiggy");
    tap("help/understood");

    const int firstCeiling = GameData::mPiggyBankDic.at(1).ceiling;
    reopenWith(firstCeiling - 1);
    EXPECT_FALSE(isShown("piggyBank/help"));
    EXPECT_FALSE(canReach(find("jarView/empty")));
    GameBean::lossPiggyGems = 1;
    reopenWith(firstCeiling);
    EXPECT_EQ(textOf("jarView/lost"), "流失1颗");
    take("jarView/empty");
    EXPECT_EQ(GameBean::buyPiggyCount, 0);
    EXPECT_FALSE(isShown("jarView/lost"));

    int gems = firstCeiling;
    int spent = 0;
    // Keys of mPiggyBankDic start at 1 and jar 1 was the free one, so the sold jars run from 2 up
    // to and including the size. Three gems are enough to sell each of them.
    for (int id = 2; id <= std::ssize(GameData::mPiggyBankDic); ++id) {
        EXPECT_FALSE(canReach(find("jarView/empty"))) << "an empty jar is not for sale";
        reopenWith(3);
        take("jarView/empty");
        gems += 3;
        spent += GameData::mPiggyBankDic.at(id).price;
        EXPECT_EQ(Prefs::getInt("playerGems"), gems);
        EXPECT_EQ(Prefs::getInt("useGems"), spent);
        EXPECT_EQ(Prefs::getInt("indexPiggy"), id);
    }
    EXPECT_THAT(calls("StatisticsCustomEvent"), testing::Contains(testing::HasSubstr("level_1_complete_1_0_buy_1")));

    EXPECT_FALSE(isShown("jarView"));
    tap("piggyBank/close");
    EXPECT_FALSE(isShown("offers/piggy"));
    EXPECT_TRUE(isLobbyFree());
}

TEST_F(PiggyBank, TheJarsTextKeepsEachSentenceWholeOnALineInBothLanguages) {
    preset("isFirstPiggy", 1);
    enterLobby();
    for (const Language language : {Language::chinese, Language::english}) {
        GameBean::gameLanguage = language;
        open("LobbyControl.onClick_showPiggy");
        const Label& tips = find("jarView/tips").require<Label>();
        // Equal lists mean that the label wrapped nowhere but at its own line breaks.
        EXPECT_EQ(tips.shownLines(), split(tips.text(), '\n'));
        EXPECT_GE(tips.fittedFontSize(), 21) << "too small to read";
        tap("piggyBank/close");
    }
}

} // namespace
} // namespace game
