// What each offer grants, and what else ends or begins when it is taken.

#include "game/offers/market/offer_contents.h"

#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/grant_rewards.h"
#include "game/foundation/player/saturating.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/offers/holiday/acitvity_package.h"
#include "game/offers/holiday/activity_sdj_libao_manager.h"
#include "game/offers/market/iap_settings.h"
#include "game/offers/market/market_control.h"
#include "game/offers/market/sale_slots.h"
#include "game/offers/piggy/market_piggy.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// An amount, and how many icons fly for it.
struct Share {
    int amount = 0;
    int icons = 0;
};

// The defaults grant nothing and trigger nothing, so a row names only what differs. Rows without
// designators depend on the order of these members.
struct Contents {
    /// The offers' keys, then their numeric twins.
    std::vector<std::string_view> keys;
    Share gold{};
    Share gems{};
    /// Of each of the three kinds.
    int boosters = 0;
    // Runs after the rewards have been granted; null when nothing follows.
    void (*then)() = nullptr;
    // When false, the price is kept out of GameBean::totalPrice.
    bool countsAsSpending = true;
};

/// In place of an amount of gems: the offer's own `value`.
constexpr int offerValue = -1;

void endSuperValuePack() {
    // Each plain gem offer leads here, but only one taken from the super-value pack has the flag
    // set. The exchange clears it in the same step, so the next gem offer does not end the pack
    // again.
    if (!std::exchange(SdkContorl::isChaozhiLibao, false))
        return;
    MarketControl::instance->closeChaozhiLibao();
    MarketControl::endChaozhiLibao();
}

void beginSevenDays() {
    GameBean::buyTime = DateTime::now();
    GameBean::buy7DayCount = saturatingAdd(GameBean::buy7DayCount, 1);
    GameBean::isBuy7Day = true;
    // The pack starts at its first day; the market's seven-day countdown raises this by one each
    // time it runs out.
    GameBean::gemsDay = 1;
    GameBean::save7Day();
    MarketControl::updateUI();
}

void emptyPiggyBank() {
    if (MarketPiggy::instance)
        MarketPiggy::instance->onGetGems();
}

void endNewbiePack() {
    // The end is recorded and saved before the screens are touched. The lobby and the restaurant
    // may not be loaded, so their buttons are hidden only if they exist, whereas the market must
    // be there.
    GameBean::showXinshouLibaoState = PackState::over;
    GameBean::saveXinshouLibao();
    if (LobbyControl::instance)
        LobbyControl::instance->b_xinshou->hide();
    if (ShopInforControl::instance)
        ShopInforControl::instance->b_xinshou->hide();
    MarketControl::instance->closeXinshoulibao();
}

void endHolidayGift() {
    // showWSJLibao reads this flag and will not open the gift again.
    GameBean::isBuyWSJLibao = true;
    GameBean::saveWSJLibao();
    MarketControl::instance->closeWSJLibao();
}

void closeHolidayPack() {
    MarketControl::instance->closeSDJLibao();
}

void raiseHolidayTier() {
    // Closing also starts the short wait after which the challenge may appear.
    closeHolidayPack();
    GameBean::isBuySDJLibao = saturatingAdd(GameBean::isBuySDJLibao, 1);
    GameBean::saveSDJLibao();
    // Asked after the count has gone up, so that taking the last tier hides the button at once.
    if (LobbyControl::instance && !ActivitySdjLibaoManager::hasTierLeft())
        LobbyControl::instance->b_libao_sdj->hide();
}

void endChildrensPack() {
    Prefs::setInt(AcitvityPackage::BUYSTATY, 1);
    if (AcitvityPackage::instance)
        AcitvityPackage::instance->withdraw();
}

const Contents* contentsOf(std::string_view key) {
    // Built once and never changed, so the returned pointers stay valid. The keys are views of
    // string literals and need no owner.
    static const std::vector<Contents> table = {
        {.keys = {"iap_gem_1",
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
                  "17"},
         .gems = {offerValue, 20},
         .then = endSuperValuePack},
        {.keys = {"iap_gem_7", "32"}, .then = beginSevenDays},
        {.keys = {"iap_gem_piggy", "33"}, .then = emptyPiggyBank},

        // Keys, gold, gems, boosters, what follows.
        {{"iap_gift_1", "iap_gift_1_sale", "10", "11"}, {}, {}, 5},
        {{"iap_gift_2", "12"}, {30000, 30}, {300, 15}, 0},
        {{"iap_gift_3", "13"}, {200000, 30}, {2000, 20}, 10},
        {{"iap_gift_noob", "14"}, {5000, 10}, {50, 5}, 3, endNewbiePack},
        {{"iap_gift_wsj_1", "18"}, {5000, 15}, {30, 5}, 0, endHolidayGift, false},
        {{"iap_gift_wsj_2", "19"}, {10000, 30}, {80, 10}, 1, endHolidayGift},
        {{"iap_gift_wsj_3", "20"}, {15000, 50}, {120, 20}, 3, endHolidayGift},
        {{"iap_gift_sdj_1", "iap_gift_ldj_1", "21", "24"}, {}, {88, 20}, 1, raiseHolidayTier},
        {{"iap_gift_sdj_2", "iap_gift_ldj_2", "22", "25"}, {}, {188, 20}, 2, raiseHolidayTier},
        {{"iap_gift_sdj_3", "iap_gift_ldj_3", "23", "26"}, {}, {288, 20}, 3, raiseHolidayTier},
        {{"iap_gift_dw_1", "29"}, {}, {88, 20}, 1, closeHolidayPack},
        {{"iap_gift_dw_2", "30"}, {}, {188, 20}, 2, closeHolidayPack},
        {{"iap_gift_dw_3", "31"}, {}, {288, 20}, 3, closeHolidayPack},
        {{"iap_gift_child_1", "28"}, {1000, 30}, {88, 20}, 3, endChildrensPack},
    };
    // Searches row by row and stops at the first match, so a key should stand in one row only. An
    // unknown key gives null.
    const auto row = std::ranges::find_if(
        table, [&](const Contents& each) { return std::ranges::find(each.keys, key) != each.keys.end(); });
    return row != table.end() ? &*row : nullptr;
}

const Contents* contentsOf(const IAPSettings& offer) {
    return contentsOf(offer.iapKey);
}

} // namespace

bool hasContents(std::string_view key) {
    return contentsOf(key) != nullptr;
}

RewardList rewardsOf(const IAPSettings& offer) {
    const Contents* contents = contentsOf(offer);
    if (!contents)
        return {};
    // A gem offer whose value is 60 yields 60 gems with 20 icons, while "iap_gift_2" yields its
    // fixed 300 gems with 15.
    const int gems = contents->gems.amount == offerValue ? offer.value : contents->gems.amount;
    RewardList rewards{{RewardKind::gold, contents->gold.amount, contents->gold.icons},
                       {RewardKind::gems, gems, contents->gems.icons}};
    // The amount applies to each kind and doubles as the icon count: "iap_gift_1" gives 5 of every
    // booster with 5 icons each.
    for (int booster = 0; booster < GameBean::boosterCount; ++booster)
        rewards.push_back({boosterReward(booster), contents->boosters, contents->boosters});
    // Zero amounts would show as empty rewards. For "iap_gift_1" this drops gold and gems; for
    // "iap_gem_7" it leaves the list empty.
    std::erase_if(rewards, [](const Reward& reward) { return reward.amount == 0; });
    return rewards;
}

namespace {

/// What the foundation's `SdkContorl::successCallBack` leads to: grants the offer's contents, and saves.
void grantOffer(const IAPSettings& iapData) {
    // An offer without contents grants nothing, yet the game data is still saved below.
    if (const Contents* contents = contentsOf(iapData)) {
        if (contents->countsAsSpending)
            GameBean::totalPrice = saturatingAdd(GameBean::totalPrice, iapData.iapPrice);
        // Marks the slot before the rewards open; the tile that was pressed redraws after this
        // returns and then shows as sold.
        markSaleSlotBought(iapData.iapKey);
        // The seven-day pack and the piggy bank have no direct rewards, so no reward window opens
        // for them here and only their follow-up runs.
        if (const RewardList rewards = rewardsOf(iapData); !rewards.empty()) {
            grantRewards(rewards);
            GetResControl::instance->setDate(rewards);
        }
        // Comes last because the follow-ups close panels and save states of their own, which
        // should happen once the rewards are granted.
        if (contents->then)
            contents->then();
    }
    GameBean::saveGameData();
}

// Subscribes during static initialization; the comma expression only serves to give the constant a
// value, so that the call can stand at namespace scope.
const bool granting = (SdkContorl::offerTaken<IAPSettings>.add(grantOffer), true);

} // namespace

} // namespace game
