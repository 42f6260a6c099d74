/*
 * Checks what each store key grants, by reporting a successful payment for it and comparing purse,
 * boosters and counted spending with a table. The keys of one row are twins that must do the same.
 * Purse and spending are cleared before each key, whereas the marks that packs leave behind add up
 * over the whole run and are checked once at the end.
 */
#include "../market_test.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/offers/market/iap_settings.h"

namespace game {
namespace {

using OfferContents = test::MarketTest;

constexpr int price = 7;
// Differs from all the fixed amounts in the table, so a result of 41 shows that the gems came from
// the offer's value and not from its key.
constexpr int gemValue = 41;

// Calls the success callback directly, with no store or button involved. Only the key varies, so
// differences in the result come from it.
void takeOffer(const std::string& key) {
    IAPSettings offer;
    offer.iapKey = key;
    offer.value = gemValue;
    offer.iapPrice = price;
    SdkContorl::successCallBack(offer);
}

TEST_F(OfferContents, EveryKeyAndItsTwinGrantAndCountTheSpending) {
    struct Case {
        std::vector<std::string> keys;
        int gold;
        int gems;
        int boosters;
        // A row that leaves this out expects its price to be counted; the rows ending in 0 expect
        // no spending.
        int spent = price;
    };
    const std::vector<std::string> gemKeys = {"iap_gem_1",
                                              "iap_gem_2",
                                              "iap_gem_3",
                                              "iap_gem_4",
                                              "iap_gem_5",
                                              "iap_gem_6",
                                              "iap_gem_2_sale",
                                              "iap_gem_3_sale",
                                              "iap_gem_4_sale",
                                              "iap_gem_6_sale",
                                              "1",
                                              "2",
                                              "3",
                                              "4",
                                              "5",
                                              "6",
                                              "8",
                                              "9",
                                              "16",
                                              "17"};
    const std::vector<Case> cases = {
        {gemKeys, 0, gemValue, 0},
        {{"iap_gem_7", "32", "iap_gem_piggy", "33"}, 0, 0, 0},
        {{"iap_gift_1", "iap_gift_1_sale", "10", "11"}, 0, 0, 5},
        {{"iap_gift_2", "12"}, 30000, 300, 0},
        {{"iap_gift_3", "13"}, 200000, 2000, 10},
        {{"iap_gift_noob", "14"}, 5000, 50, 3},
        {{"iap_gift_wsj_1", "18"}, 5000, 30, 0, 0},
        {{"iap_gift_wsj_2", "19"}, 10000, 80, 1},
        {{"iap_gift_wsj_3", "20"}, 15000, 120, 3},
        {{"iap_gift_sdj_1", "iap_gift_ldj_1", "iap_gift_dw_1", "21", "24", "29"}, 0, 88, 1},
        {{"iap_gift_sdj_2", "iap_gift_ldj_2", "iap_gift_dw_2", "22", "25", "30"}, 0, 188, 2},
        {{"iap_gift_sdj_3", "iap_gift_ldj_3", "iap_gift_dw_3", "23", "26", "31"}, 0, 288, 3},
        {{"iap_gift_child_1", "28"}, 1000, 88, 3},
        {{"7", "15", "27", "iap_gem_5_sale", "iap_"}, 0, 0, 0, 0},
    };
    boot();
    // Set once, before the loop, because the packs raise it step by step.
    GameBean::isBuySDJLibao = 0;
    for (const Case& each : cases) {
        for (const std::string& key : each.keys) {
            SCOPED_TRACE(key);
            GameBean::playerGolds = GameBean::playerGems = GameBean::totalPrice = 0;
            GameBean::playerProp = {};
            takeOffer(key);
            // Read from Prefs and not from GameBean, so the grant has to be stored as well.
            EXPECT_EQ(Prefs::getInt("playerGolds"), each.gold);
            EXPECT_EQ(Prefs::getInt("playerGems"), each.gems);
            EXPECT_EQ(Prefs::getInt("useGems"), each.spent);
            // Each kind of booster must have gained the same number.
            EXPECT_THAT(GameBean::playerProp, testing::Each(each.boosters));
        }
    }
    // Four of the six keys in each of the three rows raise it by one: 4 * 3 = 12.
    EXPECT_EQ(GameBean::isBuySDJLibao, 12) << "the three dw packs and their twins raise no tier";
    EXPECT_EQ(Prefs::getInt("CHILDRENDAY_BUYSTATY"), 1);
    // None of the keys marks the first two slots, and the other three each have one that does.
    EXPECT_THAT(GameBean::isBuytehuiItem, testing::ElementsAre(false, false, true, true, true));
}

} // namespace
} // namespace game
