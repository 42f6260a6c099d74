/*
 * Drives the market from the lobby by taps, handlers and the back key, and checks what is shown,
 * what the purse holds and what was saved. Most tests enter the lobby, put the timed packs on
 * offer with offerEverything, open a panel and buy with take, which waits for the reward display
 * to go. isLobbyFree is the common closing check that no panel or cover remains. Some tests write
 * to GameBean directly to reach a state, such as an empty purse or a nearly used-up daily count.
 */
#include "../market_test.h"
#include "game/offers/market/iap_settings.h"

namespace game {
namespace {

class Market : public test::MarketTest {
protected:
    /// Puts every timed pack on offer, so that the lobby shows its button.
    void offerEverything() {
        // Call it after enterLobby: it changes the running game's state and rebuilds the lobby,
        // whose buttons follow that state.
        const DateTime end = DateTime::now() + TimeSpan::fromHours(11);
        GameBean::showXinshouLibaoState = GameBean::showChaozhiLibaoState = PackState::onOffer;
        GameBean::showTehuiLibaoState = GameBean::isFirstShow = true;
        GameBean::xinshouLibaoTime = GameBean::chaozhiLibaoTime = GameBean::tehuiLibaoTime = end;
        reloadLobby();
    }

    // Needs the gem page open. Six seconds cover the video and its reward, and they count against
    // the cool-down: five minutes less about six seconds is why the test then reads 00:04:5x.
    void watchVideoFromTile() {
        tap("freeGems/b_buy");
        click("TipsManager.playVideo");
        wait(6);
    }
};

TEST_F(Market, EveryPanelOpensFromTheLobbyAndLeavesNothingBehind) {
    struct Case {
        const char* opener;
        const char* panel;
        // Where this is false, the test just leaves the back key untried for the panel.
        bool closesByBackKey;
    };
    enterLobby();
    offerEverything();
    for (const Case& each : {Case{"ResourceUiControl.onClick_showMarket(0)", "market/goldPage", true},
                             {"ResourceUiControl.onClick_showMarket(1)", "market/gemPage", true},
                             {"LobbyControl.onClick_showMarketingGift", "market/giftPage", true},
                             {"LobbyControl.onClick_showXinshoulibao", "market/newbiePack", true},
                             {"LobbyControl.onClick_showXianshitehui", "market/sale", true},
                             {"LobbyControl.onClick_showChaozhiLibao", "market/superValuePack", true},
                             {"LobbyControl.showWsjLibao", "market/holidayGift", false},
                             {"LobbyControl.onClick_showPiggy", "market/piggyBank", false}}) {
        SCOPED_TRACE(each.panel);
        open(each.opener);
        EXPECT_TRUE(isShown(each.panel));
        tap("market/close");
        // Serves as the start of the next round too: it opens and closes the gift page itself and
        // so leaves the lobby as it was.
        EXPECT_TRUE(isLobbyFree());
        if (each.closesByBackKey) {
            open(each.opener);
            back();
            EXPECT_TRUE(isLobbyFree());
        }
    }

    // What a purchase opens when the purse is short: once closed by its button, once by the back key.
    const auto closeShortPurse = [&](const std::function<void()>& buy, std::string_view dialog) {
        SCOPED_TRACE(dialog);
        buy();
        tap(fmt::format("{}/close", dialog));
        EXPECT_FALSE(isShown(dialog));
        // Buying again also shows that the first closing left the button underneath usable.
        buy();
        back();
        EXPECT_FALSE(isShown(dialog));
    };
    // Emptied after the lobby is entered, so that no price can be met and each purchase opens its
    // dialog.
    GameBean::playerGolds = GameBean::playerGems = 0;
    openMarket(MarketPage::gold);
    closeShortPurse([&] { tap("gold-1/b_buy"); }, "notEnoughGems");
    // The back key closed the dialog alone. The page beneath needs a back of its own before the
    // lobby is free.
    EXPECT_TRUE(isShown("market/goldPage"));
    back();
    EXPECT_TRUE(isLobbyFree());
    open("LobbyControl.showAwheel");
    closeShortPurse([&] { open("AwheelControl.spin"); }, "notEnoughGold");
    open("AwheelControl.close");
    EXPECT_TRUE(isLobbyFree());

    open("LobbyControl.showSetting");
    open("MarketControl.showQuitGame");
    tap("p_quitGame/stay");
    open("MarketControl.showQuitGame");
    // The first back closes the quit dialog, the second the settings below it.
    back();
    back();
    EXPECT_TRUE(isLobbyFree());
}

TEST_F(Market, TooFewGemsLeadFromTheSaleToTheGemPageAndBack) {
    enterLobby();
    offerEverything();
    open("LobbyControl.onClick_showXianshitehui");
    // The purse has no gems yet, so the sale gives nothing and the dialog about missing gems opens
    // instead.
    take("slot0/b_buy");
    EXPECT_EQ(GameBean::playerGolds, GameBean::startingGolds);

    open("MarketControl.onClick_showMarketGems");
    EXPECT_FALSE(isShown("notEnoughGems"));
    EXPECT_EQ(GameBean::clickShopTodayCount, 1);
    take("gems-2/b_buy");
    // Starting from 0, the pack's 65 gems are the whole balance, from which the sale slot is paid
    // further down.
    EXPECT_EQ(textOf("ownGems/value"), "65");
    // Spending money on gems must not end the super-value pack.
    EXPECT_EQ(GameBean::showChaozhiLibaoState, PackState::onOffer);
    back();

    take("slot0/b_buy");
    EXPECT_EQ(GameBean::playerGems, 65 - IAPSettings::find("sale-gold-3")->valueGems);
    // The slot was paid in gems, so the money spent is still the price of the one gem pack.
    EXPECT_EQ(GameBean::totalPrice, IAPSettings::find("gems-2")->iapPrice);
    back();
    EXPECT_TRUE(isLobbyFree());
}

TEST_F(Market, EachSaleSlotIsBoughtOnce) {
    // Enough for the slots that cost gems, so that no dialog about missing gems gets in the way.
    preset("playerGems", 1000);
    enterLobby();
    offerEverything();
    open("LobbyControl.onClick_showXianshitehui");
    // Purse and boosters are compared as one value, so the check works whichever of them a slot
    // grants.
    const auto holdings = [] { return std::tuple(GameBean::playerGolds, GameBean::playerGems, GameBean::playerProp); };
    for (int slot = 0; slot < GameBean::saleItemCount; ++slot) {
        SCOPED_TRACE(slot);
        const std::string button = fmt::format("slot{}/b_buy", slot);
        const auto before = holdings();
        take(button);
        const auto after = holdings();
        EXPECT_NE(after, before);
        EXPECT_EQ(Prefs::getInt(fmt::format("isBuytehuiItem{}", slot)), 1);
        EXPECT_TRUE(find(button).grey());

        // A plain tap, as no reward is expected: the sold slot answers with a message and leaves
        // the holdings alone.
        tap(button);
        EXPECT_EQ(holdings(), after);
        EXPECT_TRUE(showsText("此优惠只可购买一次"));
    }
}

TEST_F(Market, TheOneOffPacksCloseAndTakeTheirButtonsWithThem) {
    enterLobby();
    offerEverything();
    open("LobbyControl.onClick_showXinshoulibao");
    take("newbiePack/b_buy");
    EXPECT_FALSE(isShown("newbiePack"));
    EXPECT_EQ(Prefs::getInt("showXinshouLibaoState"), 1);

    open("LobbyControl.showWsjLibao");
    take("festive-2/b_buy");
    EXPECT_FALSE(isShown("festiveGift"));
    // The panel is asked for directly, past the lobby's button, and must still not open once the
    // gift is bought.
    market().showWSJLibao();
    EXPECT_TRUE(isLobbyFree());
}

TEST_F(Market, APackThatEndsLeavesAnotherPanelOpen) {
    enterLobby();
    offerEverything();
    open("LobbyControl.onClick_showPiggy");
    // Ends a pack while the jar's panel is open. Two seconds let the countdown notice, and it may
    // close only what belongs to its own pack.
    GameBean::xinshouLibaoTime = DateTime::now();
    wait(2);
    EXPECT_TRUE(isShown("market/piggyBank"));
}

TEST_F(Market, FreeGemsCoolDownAndStopAtTheDailyCap) {
    useHost();
    enterLobby();
    // Leaves two videos of the day. After the first one the label reads 1/5, which is one left of
    // five.
    GameBean::adOpenValues = GameBean::adOpenMaxValues - 2;
    openMarket(MarketPage::gems);
    watchVideoFromTile();
    const int gems = GameBean::playerGems;
    EXPECT_THAT(gems, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_EQ(textOf("videosLeft"), "1/5");
    EXPECT_THAT(textOf("gemPage/coolDown"), testing::StartsWith("00:04:5"));

    // Refused for the cool-down; the last tap is refused for the daily cap, with a different
    // message.
    tap("freeGems/b_buy");
    EXPECT_TRUE(showsText("还没有准备好"));
    wait(300);
    EXPECT_FALSE(isShown("gemPage/coolDown"));
    watchVideoFromTile();
    EXPECT_GT(GameBean::playerGems, gems);

    wait(300);
    tap("freeGems/b_buy");
    EXPECT_TRUE(showsText("今日次数已用完"));
    // Two videos for four taps: the refused ones don't reach the host.
    EXPECT_EQ(calls("ShowRewardAd").size(), 2U);
}

TEST_F(Market, TheRewardsPurseCountsOnWithTheBarWhenTheScreenRedraws) {
    enterLobby();
    openMarket(MarketPage::gems);
    tap("gems-1/b_buy");
    // The balance is raised at once, while both displays still show 0 until the gems arrive. At
    // 3.4 seconds both must agree with it.
    wait(0.5);
    ASSERT_GT(GameBean::playerGems, 0);
    EXPECT_EQ(textOf("rewards/purse/ownGems"), "0") << "the gems are still on their way";
    EXPECT_EQ(textOf("resourceBar/gems"), "0");
    wait(2.9);
    EXPECT_EQ(textOf("rewards/purse/ownGems"), std::to_string(GameBean::playerGems));
    EXPECT_EQ(textOf("resourceBar/gems"), std::to_string(GameBean::playerGems));
}

TEST_F(Market, WithoutVideosTheGemPageClosesUpAndTheWheelHasNoFreeSpin) {
    useHost();
    set("isGoogleVersion", "false");
    enterLobby();
    openMarket(MarketPage::gems);
    // Taken while the free gems are still there; the next tile has to move to this very place when
    // they go.
    const Vec2 firstPlace = find("gemPage/freeGems").position();
    back();
    // The answer changes while the page is closed, so it is the reopening that has to take it up.
    game().host().setAnswer("getSwichState", false);
    openMarket(MarketPage::gems);
    EXPECT_FALSE(isShown("gemPage/freeGems"));
    EXPECT_EQ(find("sevenDaysTile").position(), firstPlace);

    back();
    open("LobbyControl.showAwheel");
    EXPECT_FALSE(isShown("video/hint"));
}

TEST_F(Market, ASaleOfferSoldOutsideTheSaleStaysOnSaleThere) {
    preset("playerGems", 1000);
    enterLobby();
    // Marks the offer as used up in the sale. The same offer placed elsewhere must ignore that
    // mark.
    GameBean::isBuytehuiItem[2] = true;
    openMarket(MarketPage::gems);
    Template::load("market/sale-offer-elsewhere").create(*market().MarktingCanvas);
    // Gives the new object a frame before its button is looked at.
    step();
    EXPECT_FALSE(find("elsewhere/b_buy").grey());
    take("elsewhere/b_buy");
    EXPECT_EQ(GameBean::playerGems, 1000 + IAPSettings::find("sale-gems-4")->value);
    EXPECT_FALSE(showsText("此优惠只可购买一次"));
}

} // namespace
} // namespace game
