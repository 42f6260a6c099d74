/*
 * Checks the prize wheel from the arithmetic of a draw up to whole spins, paid with gold or with a
 * video. The fixture makes the draw certain by rewriting the odds table, spins through the wheel's
 * own click handlers, and compares purse, pointer and labels with the tables in GameData. A bought
 * spin takes its price at the click and pays by the time the prize pop-up appears, so tests look
 * at the goods on both sides of that wait. The odds are set before the spin they are to decide.
 */
#include "../market_test.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/startup/framework_init.h"
#include "game/offers/wheel/wheel_draw.h"

#include <cmath>

namespace game {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

constexpr std::size_t slots = 10;

class Wheel : public test::MarketTest {
protected:
    /// Gold, gems and the three boosters, in the order of the reward kinds.
    using Goods = std::array<int, 5>;

    static Goods goods() {
        const auto& boosters = GameBean::playerProp;
        return {GameBean::playerGolds, GameBean::playerGems, boosters[0], boosters[1], boosters[2]};
    }

    // Fills every row of the table alike, so the result does not depend on which row the wheel
    // uses.
    static void setOdds(const decltype(AwheelOddsData::odds)& odds) { GameData::awheelOddsList.fill({odds}); }

    static void alwaysDraw(std::size_t slot) {
        AwheelOddsData row{};
        // One slot takes all the rolls and the others have zero, so each roll lands on it.
        row.odds.at(slot) = wheelRolls;
        setOdds(row.odds);
    }

    static std::string slotPath(std::size_t slot) { return fmt::format("disc/slot{}", slot); }

    /// Judged by what the player sees: the slot whose amount is nearest to the pointer.
    static std::size_t slotAtPointer() {
        const auto distance = [](std::size_t slot) {
            const Vec2 gap = find(slotPath(slot) + "/amount").worldPosition() - find("pointer").worldPosition();
            return std::hypot(gap.x, gap.y);
        };
        std::size_t nearest = 0;
        for (std::size_t slot = 1; slot < slots; ++slot)
            nearest = distance(slot) < distance(nearest) ? slot : nearest;
        return nearest;
    }

    void openWheel() { open("LobbyControl.showAwheel"); }
    void stake(std::size_t index) { click(fmt::format("AwheelControl.selectRate({})", index)); }
    void waitForPrize() { waitUntil(isPrizeShown); }
    // Call this after waitForPrize: before the pop-up has appeared it would return at once.
    void waitForPrizeToGo() { waitUntil(std::not_fn(isPrizeShown)); }

private:
    static bool isPrizeShown() { return GetResControl::instance->isShowing(); }
};

TEST(WheelDraw, RollsLandByTheRunningSumAndTheChancesSaySo) {
    // Slot 0 owns rolls 0 to 99; slot 1 has no width, so roll 100 passes on to slot 2, which keeps
    // the rest up to 999.
    constexpr std::array exact{100, 0, 900, 0};
    EXPECT_EQ(slotOfRoll(exact, 99), 0U);
    EXPECT_EQ(slotOfRoll(exact, 100), 2U);
    EXPECT_EQ(slotOfRoll(exact, 999), 2U);

    // The odds are out of 1000. Here they add up to 300, and the missing 700 goes to slot 0,
    // making 800; in the heavy case slot 1 gets only the 400 left after 600, and slot 2 nothing.
    constexpr std::array tooLight{100, 200};
    EXPECT_EQ(chanceOfSlot(tooLight, 0), 800);
    constexpr std::array tooHeavy{600, 600, 600};
    EXPECT_EQ(chanceOfSlot(tooHeavy, 1), 400);
    EXPECT_EQ(chanceOfSlot(tooHeavy, 2), 0);
}

TEST_F(Wheel, EverySlotAtEveryStakeCostsThePriceAndPaysWhatThePointerShows) {
    enterLobby();
    GameBean::playerGolds = 500'000;
    openWheel();
    constexpr std::array stakes{1, 5, 10};
    // Thirty rounds cover ten slots at three stakes: round 17 is slot 7 at stake index 1, which is
    // five times the price, so 2000 gold.
    for (std::size_t round = 0; round < stakes.size() * slots; ++round) {
        const std::size_t slot = round % slots;
        const int times = stakes.at(round / slots);
        SCOPED_TRACE(fmt::format("slot {} at stake {}", slot, times));
        alwaysDraw(slot);
        stake(round / slots);
        EXPECT_EQ(textOf("spin/price"), std::to_string(400 * times));

        Goods expected = goods();
        expected[0] -= 400 * times;
        click("AwheelControl.spin");
        EXPECT_EQ(goods(), expected);

        waitForPrize();
        const int amount = GameData::awheelValue[slot] * times;
        expected.at(static_cast<std::size_t>(GameData::awheelSlotAwradType[slot])) += amount;
        EXPECT_EQ(goods(), expected);
        EXPECT_EQ(slotAtPointer(), slot);
        EXPECT_EQ(textOf(slotPath(slot)), fmt::format("x {}", amount));
        waitForPrizeToGo();
    }
    EXPECT_EQ(GameBean::awheelGetAwradsCount, 27);
}

TEST_F(Wheel, ASpinCannotBeChangedRepeatedOrLeftAndTheNextNeedsItsGold) {
    enterLobby();
    // This is exactly the price of one spin, and slot 1 pays gems, so the gold stays at 0 for the
    // check at the end.
    GameBean::playerGolds = 400;
    alwaysDraw(1);
    openWheel();
    click("AwheelControl.spin");
    EXPECT_EQ(Prefs::getInt("playerGolds"), 0) << "closing the game must not undo a bad draw";
    stake(2);
    click("AwheelControl.spin");
    EXPECT_FALSE(isShown("leave"));
    EXPECT_FALSE(isShown("notEnoughGold"));
    waitForPrize();
    waitForPrizeToGo();
    // A single prize, not multiplied, shows that both the new stake and the second click were
    // ignored during the spin.
    EXPECT_EQ(GameBean::playerGems, GameData::awheelValue[1]);

    open("AwheelControl.spin");
    EXPECT_TRUE(isShown("notEnoughGold"));
    EXPECT_TRUE(isShown("leave"));
    EXPECT_EQ(GameBean::playerGolds, 0);
}

TEST_F(Wheel, RulesShowTheTrueOddsAndEverythingClosesAgainAndAgain) {
    enterLobby();
    // These add up to 515, so slot 0 is given the missing 485, shown as 48.5%.
    setOdds({0, 15, 500});
    for (int visit = 0; visit < 3; ++visit) {
        openWheel();
        EXPECT_THAT(textOf("basePrice"), HasSubstr("400"));
        EXPECT_FALSE(canReach(find("offers/gifts")));
        open("AwheelControl.showRules");
        EXPECT_EQ(textOf("odds0/chance"), "48.5%");
        EXPECT_EQ(textOf("odds1/chance"), "1.5%");
        EXPECT_EQ(textOf("odds9/chance"), "0%");
        click("AwheelControl.closeRules");
        open("AwheelControl.close");
        EXPECT_FALSE(Scenes::isLoaded("Awheel"));
        EXPECT_TRUE(isLobbyFree());
    }
}

TEST_F(Wheel, WithNoVideoReadyItSaysSoAndStartsNoCoolDown) {
    enterLobby();
    openWheel();
    open("AwheelControl.click_playVideo");
    EXPECT_TRUE(showsText("视频还没有准备好"));
    EXPECT_FALSE(isShown("video/time"));
}

TEST_F(Wheel, AVideoThatEndsDuringASpinStartsTheCoolDownButNoSecondSpin) {
    setHostTime(today);
    enterLobby();
    alwaysDraw(1);
    openWheel();
    click("AwheelControl.click_playVideo");
    click("AwheelControl.spin");
    wait(15);
    // A second spin would have paid this amount twice.
    EXPECT_EQ(GameBean::playerGems, GameData::awheelValue[1]);
    EXPECT_TRUE(isShown("video/time"));
}

TEST_F(Wheel, AVideoSpinsForFreeAtTheStakeAndThenCoolsDownAcrossARestart) {
    setHostTime(today);
    earlierRun([&] {
        enterLobby();
        alwaysDraw(9);
        openWheel();
        stake(2);
        click("AwheelControl.click_playVideo");
        waitForPrize();
    });
    enterLobby();
    // Ten times the prize was added and no price taken off, and the sum outlived the restart.
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds + 10 * GameData::awheelValue[9]);
    openWheel();
    EXPECT_THAT(textOf("video/time"), testing::ContainsRegex("^0[23]:"));
    click("AwheelControl.click_playVideo");
    EXPECT_THAT(calls("ShowRewardAd"), SizeIs(0));

    // Moves the end of the cool-down to a second from now instead of waiting for hours.
    GameBean::awheelTimeCountDown = FrameworkInit::nowTime + TimeSpan::fromSeconds(1);
    wait(3);
    EXPECT_TRUE(isShown("video/hint"));
    click("AwheelControl.click_playVideo");
    EXPECT_THAT(calls("ShowRewardAd"), testing::ElementsAre(HasSubstr("spinwin")));
}

} // namespace
} // namespace game
