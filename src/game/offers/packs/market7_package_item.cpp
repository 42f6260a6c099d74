/*
 * Draws the seven-day pack's tile as for sale, ready to claim or waiting, and routes its one
 * button to match. GameBean::isBuy7Day separates selling from claiming, and
 * seven_days::waitsForNextDay picks the waiting look. The countdown text arrives separately
 * through MarketControl::update7DayPackage.
 */
#include "game/offers/packs/market7_package_item.h"

#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/ui/language.h"
#include "game/offers/market/iap_settings.h"
#include "game/offers/market/market_control.h"
#include "game/offers/packs/seven_days.h"

namespace game {
namespace {

const Registered<Market7PackageItem> registered{"Market7PackageItem"};

} // namespace

void Market7PackageItem::describe(Schema& schema) {
    OfferView::describe(schema);
    schema.field("mIapData", mIapData);
    schema.field("mBtnBuy", mBtnBuy);
    schema.field("mBtnSpr", mBtnSpr);
    schema.field("mBtnTitleTxt", mBtnTitleTxt);
    schema.field("mBtnTimeTxt", mBtnTimeTxt);
    schema.field("mTimeImg", mTimeImg);
    schema.field("mTitle", mTitle);
    schema.field("mSubTitle", mSubTitle);
    schema.handler("onBilling", this, &Market7PackageItem::onBilling);
}

void Market7PackageItem::wake() {
    // This replaces only the text; updateUI decides whether the label is visible.
    MarketControl::update7DayPackage.add(this,
                                         [this](const std::string& time, TimeSpan) { mBtnTimeTxt->setText(time); });
}

void Market7PackageItem::updateUI() {
    using seven_days::Day;
    // True with three days unlocked and all three claimed; false once a fourth unlocks, and false
    // when all seven are unlocked.
    const bool isWaiting = seven_days::waitsForNextDay();
    mBtnBuy->setSprite(isWaiting ? mBtnSpr[1] : mBtnSpr[0]);
    mBtnTitleTxt->object().setActive(!isWaiting);
    mTimeImg->setActive(isWaiting);
    mBtnTimeTxt->object().setActive(isWaiting);
    // Takes the text MarketControl holds now, so a redraw does not have to wait for the next
    // update.
    mBtnTimeTxt->setText(MarketControl::instance->mTimeTmp);
    mSubTitle->setText(isWaiting ? localized("下一个礼包", "Next gems in") : localized("总共350钻", "350 gems in all"));

    if (GameBean::isBuy7Day) {
        // Unlocked days that are not yet claimed still count as left: two claimed days give 5.
        const int daysLeft = GameBean::packDayCount - seven_days::count(Day::claimed);
        mTitle->setText(fillIn(localized("剩下~/7天", "~/7 days left"), "~", daysLeft));
        mBtnTitleTxt->setText(localized("领 取", "Claim"));
        // The days that the start of the game caught up on have not been saved yet.
        GameBean::save7Day();
    } else {
        mTitle->setText(mIapData->name());
        mBtnTitleTxt->setText(mIapData->chinesePriceText());
    }
}

void Market7PackageItem::onBilling() {
    // A pack already bought opens the panel even while it waits, so it cannot be bought again from
    // here.
    if (GameBean::isBuy7Day)
        MarketControl::instance->show7DayPackage();
    else
        SdkContorl::successCallBack(*mIapData);
}

} // namespace game
