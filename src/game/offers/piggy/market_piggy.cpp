/*
 * Shows the current jar of gems and empties it, by purchase or by collecting. A priced jar not yet
 * bought goes to SdkContorl::successCallBack; anything else goes to onGetGems, which pays out,
 * calls moveToNextJar and redraws. The state lives in GameBean: indexPiggy selects the jar,
 * hadPiggyGems is what it holds and isBuyPiggy has a flag for each jar.
 */
#include "game/offers/piggy/market_piggy.h"

#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/current_jar.h"
#include "game/foundation/player/saturating.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/offers/market/iap_settings.h"
#include "game/offers/market/market_control.h"

namespace game {
namespace {

const Registered<MarketPiggy> registered{"MarketPiggy"};

constexpr int flyingGems = 10;

// Returns a reference to the flag of the jar that indexPiggy selects at the time of the call, so
// callers can both test and set it.
int& boughtFlag() {
    return GameBean::isBuyPiggy.at(static_cast<std::size_t>(GameBean::indexPiggy));
}

bool isForSale(const Piggy_bank& jar) {
    // A jar with price 0 is never for sale; its button collects instead.
    return jar.price != 0 && boughtFlag() == 0;
}

/// A free jar has to be full; any other needs one gem.
bool canEmpty(const Piggy_bank& jar) {
    const bool isFree = jar.price == 0 && boughtFlag() == 0;
    return GameBean::hadPiggyGems >= (isFree ? jar.ceiling : 1);
}

// Has to run before moveToNextJar, which zeroes the gems reported as rewards. The player's level
// and the shop's id are reported counting from 1.
void callUmengEvent() {
    const ShopBean& shop = GameBean::getLastShopBean();
    const std::string details = fmt::format("level_{}_complete_{}_{}_buy_{}", GameBean::playerLv + 1, shop.id + 1,
                                            shop.getOpenProgress(), GameBean::buyPiggyCount);
    const std::string bag = fmt::format("coin_{}_diamond_{}", GameBean::playerGolds, GameBean::playerGems);
    const std::string rewards = fmt::format("rewards_{}", GameBean::hadPiggyGems);
    KVPlatform::StatisticsCustomEvent("buy_diamond_tank", {{"details", details}, {"bag", bag}, {"rewards", rewards}},
                                      1);
    Log::info("details: {} bag: {} rewards: {}", details, bag, rewards);
}

void moveToNextJar() {
    GameBean::hadPiggyGems = 0;
    GameBean::lossPiggyGems = 0;
    GameBean::serverGuestPiggy = 0;
    // Marks the jar just emptied, so it must come before the index moves on. Afterwards it would
    // mark the next jar, which could then no longer be sold.
    boughtFlag() = 1;
    ++GameBean::indexPiggy;
    // With four jars, emptying the one at index 3 makes the index 4 and finishes the piggy bank.
    GameBean::isFinishPiggy = GameBean::indexPiggy >= std::ssize(GameData::mPiggyBankDic);
    GameBean::savePiggy();
}

} // namespace

void MarketPiggy::describe(Schema& schema) {
    schema.field("mIapData", mIapData);
    schema.field("mHelp", mHelp);
    schema.field("mPiggyBack", mPiggyBack);
    schema.field("mFinished", mFinished);
    schema.field("mFill", mFill);
    schema.field("mGemNum", mGemNum);
    schema.field("mFullLab", mFullLab);
    schema.field("mLostObj", mLostObj);
    schema.field("mLossGemTxt", mLossGemTxt);
    schema.field("mTips", mTips);
    schema.field("mBtnBugGet", mBtnBugGet);
    schema.field("mBtnBuyTxt", mBtnBuyTxt);
    schema.field("mBtnGetTxt", mBtnGetTxt);
    schema.handler("onClick_Buy_Get", this, &MarketPiggy::onClick_Buy_Get);
    schema.handler("onClick_CloseHelp", this, &MarketPiggy::onClick_CloseHelp);
    schema.handler("onClick_Close", this, &MarketPiggy::onClick_Close);
}

void MarketPiggy::onShow() {
    instance = this;
    init();
}

void MarketPiggy::init() {
    const Piggy_bank* jar = currentJar();
    mFinished->setActive(!jar);
    // isFirstPiggy turns true when the help is closed, so the help shows while it is false and the
    // jar after that. With no jar, only mFinished is active.
    mHelp->setActive(jar && !GameBean::isFirstPiggy);
    mPiggyBack->setActive(jar && GameBean::isFirstPiggy);
    if (jar) {
        showJar(*jar);
        showButton(*jar);
    }
}

void MarketPiggy::showJar(const Piggy_bank& jar) {
    const int gems = GameBean::hadPiggyGems;
    // The casts keep the fraction: 30 gems of 120 fill a quarter, where integer division would
    // give 0 until the jar is full.
    for (const Handle<Image>& fill : mFill)
        fill->setFill(static_cast<float>(gems) / static_cast<float>(jar.ceiling));
    mGemNum->setText(fmt::format("{}/{}", gems, jar.ceiling));
    mFullLab->setActive(gems >= jar.ceiling);
    mLostObj->setActive(GameBean::lossPiggyGems > 0);
    mLossGemTxt->setText(fillIn(localized("流失~颗", "~ lost"), "~", GameBean::lossPiggyGems));
    mTips->setText(fillIn(localized("以优惠价格购买宝石罐中的宝石！\n罐字里最多可收集~颗宝石。",
                                    "Get the gems in the jar at a bargain!\nThis jar holds up to ~ gems."),
                          "~", jar.ceiling));
}

void MarketPiggy::showButton(const Piggy_bank& jar) {
    mBtnBuyTxt->setText(fillIn(localized("购买￥~", "Buy for ¥~"), "~", jar.price));
    mBtnBuyTxt->object().setActive(isForSale(jar));
    mBtnGetTxt->setActive(!isForSale(jar));
    // The button stays grey for an empty priced jar and for a free jar that is not full yet.
    mBtnBugGet->setInteractable(canEmpty(jar));
    mBtnBugGet->setGrey(!canEmpty(jar));
}

void MarketPiggy::onClick_Buy_Get() {
    const Piggy_bank* jar = currentJar();
    // With no jar left this also takes the collecting path, where onGetGems returns at once.
    if (!jar || !isForSale(*jar)) {
        onGetGems();
        return;
    }
    // The price is changed on a copy, so the shared settings behind mIapData stay as they are for
    // every jar.
    IAPSettings offer = *mIapData;
    offer.iapPrice = jar->price;
    SdkContorl::successCallBack(offer);
}

void MarketPiggy::onGetGems() {
    if (!currentJar())
        return;
    // The first jar, at index 0, is neither counted nor reported as a purchase.
    if (GameBean::indexPiggy != 0) {
        GameBean::buyPiggyCount = saturatingAdd(GameBean::buyPiggyCount, 1);
        callUmengEvent();
    }
    // Both the popup and the payment read hadPiggyGems, so they must come before moveToNextJar
    // sets it to 0.
    GetResControl::instance->setDate({{RewardKind::gems, GameBean::hadPiggyGems, flyingGems}});
    GameBean::addPlayerGems(GameBean::hadPiggyGems, true);
    moveToNextJar();
    if (LobbyControl::instance)
        LobbyControl::instance->updatePiggyUI();
    // Draws the next jar, or the finished view if that was the last one.
    init();
}

void MarketPiggy::onClick_CloseHelp() {
    GameBean::isFirstPiggy = true;
    // Saved at once, so that closing the help is remembered.
    GameBean::savePiggy();
    init();
}

void MarketPiggy::onClick_Close() {
    MarketControl::instance->closeWindow(object());
}

} // namespace game
