/*
 * Tests two packs that depend on time and history. For the super-value pack the money spent so far
 * selects the contents, and a countdown ends the offer. For the seven-day pack most tests buy and
 * claim the first day in an earlier run, move the device clock with startOn and boot again, so
 * that the save folder carries the purchase from one run to the next. startOn has to come before
 * enterLobby, since the start-up already works out which days are unlocked.
 */
#include "../market_test.h"
#include "platform/read_file.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

class SuperValuePack : public test::MarketTest {
protected:
    // Needs an entered lobby. State and end are set before the countdown is refreshed and the
    // lobby rebuilt, as both read them.
    void offerFor(TimeSpan time) {
        GameBean::showChaozhiLibaoState = PackState::onOffer;
        GameBean::chaozhiLibaoTime = DateTime::now() + time;
        market().doCutChaozhiLibaoTime();
        reloadLobby();
    }
};

TEST_F(SuperValuePack, TheSpendingPicksTheTierAndTakingItEndsThePack) {
    enterLobby();
    // 640 minutes are 10:40:00, so the label soon reads 10:39:5x, and all four rounds must pass
    // within that ten-second span.
    offerFor(TimeSpan::fromMinutes(640));
    // The values sit on both sides of the limits: 18 still gives 65 gems, 19 to 30 give 170, and
    // 31 gives 400.
    for (const auto& [total, gems] : {std::pair{18, "65"}, {19, "170"}, {30, "170"}, {31, "400"}}) {
        GameBean::totalPrice = total;
        open("LobbyControl.onClick_showChaozhiLibao");
        EXPECT_EQ(textOf("superValuePack/amount"), gems) << total;
        EXPECT_THAT(textOf("superValuePack/time"), testing::StartsWith("剩余时间:10:39:5"));
        back();
    }
    // The loop left the spending at 31, so this purchase is the 400-gem tier.
    open("LobbyControl.onClick_showChaozhiLibao");
    take("superValuePack/b_buy");
    EXPECT_EQ(GameBean::playerGems, 400);
    EXPECT_EQ(Prefs::getInt("showChaozhiLibaoState"), 1);
    // The pack grants gems without using up a slot of the sale.
    EXPECT_THAT(GameBean::isBuytehuiItem, testing::Each(false));
    EXPECT_FALSE(isShown("offers/valuePack"));
    EXPECT_TRUE(isLobbyFree());
}

TEST_F(SuperValuePack, ItsPricesAreWrittenInChineseInBothLanguages) {
    enterLobby();
    offerFor(TimeSpan::fromMinutes(640));
    GameBean::totalPrice = 31;
    // The two rows agree on purpose: the language must not change the prices.
    for (const auto& [language, price, former] : {std::tuple{"chinese", "￥20", "￥68"}, {"english", "￥20", "￥68"}}) {
        chooseLanguage(language);
        open("LobbyControl.onClick_showChaozhiLibao");
        EXPECT_EQ(textOf("superValuePack/b_buy"), price);
        EXPECT_EQ(textOf("superValuePack/former"), former);
        shot(fmt::format("value-pack-{}", language));
        back();
    }
}

TEST_F(SuperValuePack, ItCannotBeTakenOnceItsTimeIsOver) {
    enterLobby();
    offerFor(TimeSpan::fromSeconds(3));
    open("LobbyControl.onClick_showChaozhiLibao");
    wait(5);
    EXPECT_FALSE(isShown("offers/valuePack"));
    // The lobby's button is gone by now, so the pack is asked for directly and must not open.
    market().showChaozhiLibao();
    EXPECT_TRUE(isLobbyFree());
}

class SevenDayPack : public test::MarketTest {
protected:
    // Also marks that day as signed in, because an open sign-in would otherwise greet the player
    // in the lobby.
    void startOn(std::string_view time) {
        setDeviceTime(time);
        preset("isSignToDay", 1);
        preset("signTime", ticksAt(time));
    }

    // Needs the gem page open and a pack already bought: the tile's button then opens the claim
    // panel. The panel stays open afterwards.
    void claim() {
        take("sevenDaysTile/b_buy");
        take("sevenDays/claim");
    }

    // The same tile button is pressed twice, first to buy and then, within claim, to open the
    // panel.
    void buyAndClaim() {
        openMarket(MarketPage::gems);
        take("sevenDaysTile/b_buy");
        claim();
    }

    void buyInAnEarlierRun() {
        earlierRun([this] {
            enterLobby();
            buyAndClaim();
        });
    }
};

TEST_F(SevenDayPack, TheNextDayUnlocksADayAfterThePurchase) {
    buyInAnEarlierRun();
    // About twenty seconds short of a full day after the purchase, so the 30 seconds waited below
    // cross the limit.
    startOn("2026-12-29T11:59:40");
    enterLobby();
    // Each day gives 50 gems: one day claimed so far, and 100 after the second.
    EXPECT_EQ(GameBean::playerGems, 50);
    openMarket(MarketPage::gems);
    EXPECT_THAT(textOf("sevenDaysTile/time"), testing::StartsWith("00:00:"));

    wait(30);
    EXPECT_EQ(textOf("sevenDaysTile/action"), "领 取");
    claim();
    EXPECT_FALSE(canReach(find("sevenDays/claim")));
    EXPECT_EQ(GameBean::playerGems, 100);
    tap("sevenDays/close");
    EXPECT_TRUE(isLobbyFree());
}

TEST_F(SevenDayPack, ANextDayThatFallsDueAsTheGameStartsUnlocksAsALaterOneDoes) {
    buyInAnEarlierRun();
    const auto save = nlohmann::json::parse(platform::readFile(options.saveDir / "prefs.json").value_or(""));
    // The exact moment is read from the save, so that the clock can be put one second before it
    // and the day falls due while the game is starting.
    const engine::DateTime due{std::stoll(save.at("nextTime").get<std::string>())};
    options.engine.now = due - TimeSpan::fromSeconds(1);
    preset("signTime", std::to_string(due.ticks));
    enterLobby();
    openMarket(MarketPage::gems);
    wait(2);
    EXPECT_EQ(textOf("sevenDaysTile/action"), "领 取");
    take("sevenDaysTile/b_buy");
    EXPECT_TRUE(canReach(find("sevenDays/claim")));
    EXPECT_EQ(textOf("sevenDays/claim/label"), "立即领取");
}

// The open claim panel is drawn as it opens; the tile follows the day that unlocks behind it.
TEST_F(SevenDayPack, ADayThatUnlocksBehindTheOpenClaimPanelShowsWhenItIsOpenedAgain) {
    buyInAnEarlierRun();
    startOn("2026-12-29T11:59:50");
    enterLobby();
    openMarket(MarketPage::gems);
    take("sevenDaysTile/b_buy");
    EXPECT_TRUE(isShown("sevenDays/lock2"));
    EXPECT_EQ(textOf("sevenDays/claim/label"), "已领取");

    wait(20);
    // The day has unlocked in the game's state, yet the open panel keeps its lock until it is
    // opened anew.
    EXPECT_EQ(GameBean::gemsDay, 2);
    EXPECT_TRUE(isShown("sevenDays/lock2"));
    tap("sevenDays/close");
    openMarket(MarketPage::gems);
    EXPECT_EQ(textOf("sevenDaysTile/action"), "领 取");
    EXPECT_FALSE(isShown("sevenDaysTile/time"));
    shot("seven-days-tile-after-the-unlock");
    take("sevenDaysTile/b_buy");
    EXPECT_FALSE(isShown("sevenDays/lock2"));
    EXPECT_EQ(textOf("sevenDays/claim/label"), "立即领取");
    shot("seven-days-opened-again");
}

// The clock set back moved the next day earlier than a whole day after the purchase, so the start-up, which counts
// whole days, neither unlocks it nor finds it ahead.
TEST_F(SevenDayPack, ANextDayThatTheStartUpPassesOverStillUnlocks) {
    buyInAnEarlierRun();
    startOn("2026-12-28T10:00:00");
    // Two hours before the time of the purchase. This run brings the next day forward to at most
    // 24 hours from ten o'clock.
    earlierRun([this] {
        enterLobby();
        openMarket(MarketPage::gems);
    });
    // 23 hours after the purchase, so no whole day has passed, but an hour beyond the next day as
    // the run before has set it.
    startOn("2026-12-29T11:00:00");
    enterLobby();
    openMarket(MarketPage::gems);
    wait(2);
    EXPECT_EQ(GameBean::gemsDay, 2);
    EXPECT_EQ(textOf("sevenDaysTile/action"), "领 取");
    take("sevenDaysTile/b_buy");
    EXPECT_EQ(textOf("sevenDays/claim/label"), "立即领取");
}

TEST_F(SevenDayPack, ItsPriceIsWrittenInChineseInBothLanguages) {
    enterLobby();
    for (const char* language : {"chinese", "english"}) {
        chooseLanguage(language);
        openMarket(MarketPage::gems);
        EXPECT_EQ(textOf("sevenDaysTile/action"), "￥25") << language;
        back();
    }
}

TEST_F(SevenDayPack, AClockSetBackAnHourShowsAWholeDayAtMost) {
    buyInAnEarlierRun();
    // An hour before the purchase the wait would be 25 hours; it is cut to 24, so the label may
    // start with 23 or 24.
    startOn("2026-12-28T11:00:00");
    enterLobby();
    openMarket(MarketPage::gems);
    EXPECT_THAT(textOf("sevenDaysTile/time"), testing::MatchesRegex("2[34]:[0-5][0-9]:[0-5][0-9]"));
    EXPECT_LE(GameBean::nextTime, DateTime::now() + TimeSpan::fromDays(1));
}

TEST_F(SevenDayPack, MissedDaysAreClaimedTogetherAndThePackCanBeTakenAgain) {
    buyInAnEarlierRun();
    // Three days and an hour after the purchase: days two to four are claimed at once, which with
    // the first makes 4 of 7.
    startOn("2026-12-31T13:00:00");
    earlierRun([this] {
        enterLobby();
        openMarket(MarketPage::gems);
        claim();
        EXPECT_EQ(textOf("sevenDays/progress"), "已经领取4/7天");
    });
    startOn("2027-01-20T13:00:00");
    useHost();
    setHostTime("2027-01-20T13:00:00");
    enterLobby();
    openMarket(MarketPage::gems);
    claim();
    // All seven days at 50 gems. With the last one claimed the pack is no longer marked as bought,
    // so the tile sells it again.
    EXPECT_EQ(GameBean::playerGems, 350);
    EXPECT_EQ(Prefs::getInt("isBuy7Day"), 0);
    EXPECT_THAT(calls("StatisticsCustomEvent"), testing::Contains(testing::HasSubstr("number_7_all_3_buy_1")));

    tap("sevenDays/close");
    buyAndClaim();
    // The second pack starts over with its first day: 350 + 50.
    EXPECT_EQ(GameBean::playerGems, 400);
    EXPECT_EQ(GameBean::buy7DayCount, 2);
}

} // namespace
} // namespace game
