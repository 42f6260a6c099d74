/*
 * Checks the holiday's sign-in, its pack in three tiers and the children's pack, all of which
 * depend on the clock and on saved claims. A test presets the claims, arrives in the lobby at a
 * given time, opens a window and compares what it shows with what the player then owns. Runs
 * inside earlierRun leave their saves to the next one, which is how claims and purchases are shown
 * to last.
 */
#include "../market_test.h"
#include "game/offers/holiday/activity_sign_manager.h"
#include "support/seen_objects.h"

namespace game {
namespace {

// Bundles arrival at a set time with opening the sign-in or the pack, and can pretend that a
// number of claims were made.
class Holiday : public test::MarketTest {
protected:
    void arriveAt(std::string_view time) {
        setHostTime(time);
        enterLobby();
    }

    void openSignIn(int dayOfJune) {
        arriveAt(fmt::format("2019-06-{:02}T12:00:00", dayOfJune));
        open("LobbyControl.showSdjSign");
    }

    void presetClaims(int count) {
        preset("signDay_dwj", count);
        preset("isSignToDay_dwj", 1);
        // Dates the last claim a minute before the end of 4 June, so another is refused on the 4th
        // and due from the 5th on.
        preset("signTime_dwj", std::to_string(DateTime::of(2019, 6, 4, 23, 59).ticks));
    }

    // A claimed cell is known by its picture: the happy dumpling replaces the one it had.
    static bool isUnwrapped(int cell) {
        return find(fmt::format("pads/prize{}", cell)).require<Image>().sprite() ==
               Resources::sprite("events/zongzi-happy");
    }

    void openPack() {
        market().showSDJLibao();
        wait(0.4);
    }
};

TEST_F(Holiday, EachOfTheEightClaimsPaysItsGemsOnce) {
    int total = 0;
    int cell = 0;
    // The gems add up over the runs to 3, 6, 26, 29, 32, 57, 60 and 63. Since every run arrives on
    // 5 June, the presets put the last claim back to the 4th each time, or only the first would be
    // due.
    for (const int gems : {3, 3, 20, 3, 3, 25, 3, 3}) {
        total += gems;
        presetClaims(cell++);
        earlierRun([&] {
            openSignIn(5);
            EXPECT_EQ(isShown("pads/shine"), gems == 3);
            EXPECT_FALSE(isShown("p_sign_sdj/close"));
            take("p_sign_sdj/claim");
            EXPECT_EQ(GameBean::playerGems, total);
            EXPECT_FALSE(isShown("p_sign_sdj/claim"));
        });
    }
    // It is a new day, but all eight claims are used up, so there is none to offer.
    openSignIn(6);
    EXPECT_FALSE(isShown("p_sign_sdj/claim"));
    EXPECT_TRUE(isUnwrapped(7));
    click("TipsManager.closeSignSdj");
    EXPECT_FALSE(isShown("p_sign_sdj"));
}

TEST_F(Holiday, AClaimSurvivesRunsWithoutThePanelAndMissedDays) {
    presetClaims(2);
    // A run that never opens the panel must not lose or alter the claims.
    earlierRun([&] { arriveAt("2019-06-04T23:59:30"); });
    earlierRun([&] {
        openSignIn(4);
        EXPECT_FALSE(isShown("p_sign_sdj/claim"));
    });
    // The 5th and 6th were missed. The next claim is still the third, worth 20 gems, because
    // claims are counted and not tied to dates.
    openSignIn(7);
    EXPECT_TRUE(isUnwrapped(1));
    EXPECT_FALSE(isUnwrapped(3));
    // From noon on the 7th to the end at 10 June 00:00 is 60 hours, shown once a moment has
    // passed.
    EXPECT_EQ(textOf("p_sign_sdj/time"), "59小时59分钟");
    tap("pads/prize5");
    EXPECT_EQ(textOf("pads/tip"), "25");
    take("p_sign_sdj/claim");
    EXPECT_EQ(GameBean::playerGems, 20);
    EXPECT_EQ(Prefs::getInt("signDay_dwj"), 3);
}

TEST_F(Holiday, ABoxsTipLeavesTheOtherDaysInSight) {
    openSignIn(5);
    for (const int box : {2, 5}) {
        tap(fmt::format("pads/prize{}", box));
        wait(0.6);
        const std::vector<test::Seen> all = test::seenObjects();
        const std::vector<test::Seen> tip = test::drawnUnder(all, "pads/tip");
        // With no tip drawn, the loops below would compare nothing and pass.
        ASSERT_FALSE(tip.empty());
        for (int day = 0; day < ActivitySignManager::claimCount; ++day) {
            for (const test::Seen& shown : test::drawnUnder(all, fmt::format("pad{}", day))) {
                // The lily pads lie under everything, and overlap one another.
                if (day == box || shown.isUnder("leaf"))
                    continue;
                for (const test::Seen& part : tip)
                    EXPECT_FALSE(test::overlap(part.box, shown.box)) << part.path << " covers " << shown.path;
            }
        }
    }
}

TEST_F(Holiday, SpendingPicksThePacksTierUntilAHigherOneIsPicked) {
    arriveAt("2019-06-08T12:00:00");
    struct Case {
        int spent;
        int tierBefore;
        const char* price;
    };
    // The spending limits lie between 22 and 23 and between 48 and 49, tried on both sides. The
    // last case starts with tier 1 already stored: 49 then gives 35元 and not 45元, so the stored
    // tier outweighs the spending.
    for (const Case each : {Case{22, 0, "15元"}, {23, 0, "35元"}, {48, 0, "35元"}, {49, 0, "45元"}, {49, 1, "35元"}}) {
        GameBean::totalPrice = each.spent;
        GameBean::isBuySDJLibao = each.tierBefore;
        openPack();
        EXPECT_EQ(textOf("canvas/holidayPack/price"), each.price) << each.spent;
        open("MarketControl.closeSDJLibao");
        back(); // out of the challenge, which follows the pack
        EXPECT_TRUE(isLobbyFree());
    }
}

TEST_F(Holiday, EachTierGrantsWhatItShowsAndTheLastEndsThePack) {
    arriveAt("2019-06-08T12:00:00");
    for (int tier = 1; tier <= 3; ++tier) {
        const int gems = GameBean::playerGems;
        const int boosters = GameBean::playerProp[2];
        openPack();
        const std::string shownGems = textOf("canvas/holidayPack/gems");
        EXPECT_EQ(textOf("canvas/holidayPack/boosters"), fmt::format("三种道具x{}", tier));
        take("canvas/holidayPack/b_buy");
        // The gain is compared with the text read before buying, so the offer on screen and the
        // grant cannot drift apart.
        EXPECT_EQ(std::to_string(GameBean::playerGems - gems), shownGems);
        EXPECT_EQ(GameBean::playerProp[2], boosters + tier);
        back();
        // With the spending at zero, the next tier can only come from the purchase just made.
        GameBean::totalPrice = 0;
    }
    // After the third tier, a fourth opening shows nothing.
    openPack();
    EXPECT_FALSE(market().p_sdj_libao->shown());
}

TEST_F(Holiday, TheSignInAndThePackTellTheirTimesAndBoostersAsTheyStandInEnglish) {
    arriveAt("2019-06-08T12:00:00");
    GameBean::gameLanguage = Language::english;
    open("LobbyControl.showSdjSign");
    shot("holiday-sign-in-english");
    EXPECT_EQ(textOf("p_sign_sdj/time"), "35小时59分钟");
    take("p_sign_sdj/claim");
    click("TipsManager.closeSignSdj");
    openPack();
    shot("holiday-pack-english");
    EXPECT_EQ(textOf("canvas/holidayPack/price"), "15元");
    EXPECT_EQ(textOf("canvas/holidayPack/boosters"), "三种道具x1");
    // Only the start is compared, because the seconds keep running: from noon on the 8th just
    // under 36 hours are left.
    EXPECT_THAT(textOf("canvas/holidayPack/time"), testing::StartsWith("剩余时间：35:59:"));
}

TEST_F(Holiday, AfterItsWindowThePackPicksNoTier) {
    // Earlier spending is on record, so the closed window alone must keep the tier at 0; 10 June
    // 00:00 is the first moment outside it.
    preset("useGems", 100);
    arriveAt("2019-06-10T00:00:00");
    openPack();
    EXPECT_EQ(GameBean::isBuySDJLibao, 0);
}

TEST_F(Holiday, TheChildrensPackIsTakenOnce) {
    earlierRun([&] {
        arriveAt("2019-06-01T12:00:00");
        open("LobbyControl.showChildrenDay");
        // Closing without buying must leave the offer open, so it can be opened again and bought.
        open("AcitvityPackage.hidePackage");
        EXPECT_TRUE(isLobbyFree());
        open("LobbyControl.showChildrenDay");
        take("childrensDay/b_buy");
        EXPECT_TRUE(isLobbyFree());
        EXPECT_FALSE(isShown("holiday/childrensPack"));
    });
    arriveAt("2019-06-02T12:00:00");
    // The gems are still there a day later, and the pack stays away though its time is not yet
    // over.
    EXPECT_EQ(GameBean::playerGems, 88);
    EXPECT_FALSE(isShown("holiday/childrensPack"));
}

TEST_F(Holiday, TheChildrensPackBeginsByTheDeviceClockAndEndsByTheGameClock) {
    earlierRun([&] {
        // The game clock is within the offer's days but the device clock is still before them, and
        // that is enough to hide the pack.
        setDeviceTime("2019-05-30T23:00:00");
        arriveAt("2019-06-01T12:00:00");
        EXPECT_FALSE(isShown("holiday/childrensPack"));
    });
    arriveAt("2019-06-02T23:59:00");
    open("LobbyControl.showChildrenDay");
    EXPECT_THAT(textOf("childrensDay/time"), testing::StartsWith("剩余时间：00:00:"));
    // From 23:59:00, sixty seconds reach midnight, when the open window closes by itself and the
    // button goes too.
    wait(60);
    EXPECT_TRUE(isLobbyFree());
    EXPECT_FALSE(isShown("holiday/childrensPack"));
}

} // namespace
} // namespace game
