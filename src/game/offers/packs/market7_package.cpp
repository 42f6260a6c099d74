/*
 * Draws the seven-day pack's cards and pays for the unlocked days in one claim. Each card's state
 * is worked out from GameBean::gemsDay, the number of days unlocked, and the claimed flags in
 * gemsDays. A claim sets the flags, pays, sets the next unlock time and then goes through
 * resetData to redraw and save.
 */
#include "game/offers/packs/market7_package.h"

#include "game/foundation/host/kv_platform.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/offers/market/market_control.h"
#include "game/offers/packs/seven_days.h"

#include <algorithm>

namespace game {
namespace {

using seven_days::Day;

const Registered<Market7Package> registered{"Market7Package"};

constexpr int flyingGems = 10;

void callUmengEvent(int day, int num) {
    const std::string details = fmt::format("number_{}_all_{}_buy_{}", day, num, GameBean::buy7DayCount);
    KVPlatform::StatisticsCustomEvent("seven_pack", {{"details", details}}, 1);
}

// With isBuy7Day false again, the pack's tile goes back to selling.
void endPack() {
    GameBean::isBuy7Day = false;
    GameBean::gemsDay = 0;
    GameBean::gemsDays = {};
    GameBean::buyTime = {};
    GameBean::nextTime = {};
}

} // namespace

void Market7Package::describe(Schema& schema) {
    schema.field("mImgCard", mImgCard);
    schema.field("mImgSign", mImgSign);
    schema.field("mImgLock", mImgLock);
    schema.field("mColorTxt", mColorTxt);
    schema.field("mCardSpr", mCardSpr);
    schema.field("mTextColor", mTextColor);
    schema.field("mGet", mGet);
    schema.field("mGetTitle", mGetTitle);
    schema.field("mTitle", mTitle);
    schema.field("mNumAll", mNumAll);
    schema.handler("onClick_GetGems", this, &Market7Package::onClick_GetGems);
    schema.handler("onClick_Close", this, &Market7Package::onClick_Close);
}

void Market7Package::init() {
    for (int day = 0; day < GameBean::packDayCount; ++day)
        showCard(day);

    const int claimed = seven_days::count(Day::claimed);
    mTitle->setText(fillIn(localized("已经领取~/7天", "~/7 days claimed"), "~", claimed));
    mNumAll->setText(std::to_string(claimed * seven_days::gemsPerDay));

    const bool canClaim = seven_days::count(Day::unlocked) > 0;
    mGet->setInteractable(canClaim);
    mGet->setGrey(!canClaim);
    mGetTitle->setText(canClaim ? localized("立即领取", "Claim now") : localized("已领取", "Claimed"));
}

void Market7Package::showCard(int day) {
    const Day state = seven_days::stateOf(day);
    const auto card = static_cast<std::size_t>(day);
    // The state doubles as an index: locked is 0, unlocked 1 and claimed 2, the order of mCardSpr
    // and mTextColor.
    const auto look = static_cast<std::size_t>(state);
    mImgCard.at(card)->setSprite(mCardSpr.at(look));
    mColorTxt.at(card)->setOutlineColor(mTextColor.at(look));
    mImgSign.at(card)->setActive(state == Day::claimed);
    mImgLock.at(card)->setActive(state == Day::locked);
}

void Market7Package::onClick_GetGems() {
    // Counted before the flags are set, because afterwards no day is unlocked any more. With three
    // days unlocked and one claimed, this is 2 and pays 100 gems.
    const int days = seven_days::count(Day::unlocked);
    if (days == 0)
        return;
    // The smaller of the two bounds keeps the fill inside the array if gemsDay exceeds the pack's
    // length.
    std::fill_n(GameBean::gemsDays.begin(), std::min(GameBean::gemsDay, GameBean::packDayCount), true);
    const int gems = days * seven_days::gemsPerDay;
    GetResControl::instance->setDate({{RewardKind::gems, gems, flyingGems}});
    GameBean::addPlayerGems(gems, true);

    if (GameBean::gemsDay < GameBean::packDayCount) {
        // The next day is reckoned from the purchase, so a late claim does not push it back: with
        // three days unlocked it comes three days after buyTime.
        GameBean::nextTime = GameBean::buyTime + TimeSpan::fromDays(GameBean::gemsDay);
        MarketControl::instance->start7DayTimer();
    }
    // Sent before resetData, which may end the pack and set gemsDay to 0.
    callUmengEvent(GameBean::gemsDay, days);
    resetData();
}

void Market7Package::resetData() {
    // Drawn before endPack clears the flags, so the last claim still shows seven claimed cards
    // instead of seven locked ones.
    init();
    if (seven_days::count(Day::claimed) == GameBean::packDayCount)
        endPack();
    GameBean::save7Day();
    MarketControl::updateUI();
}

void Market7Package::onClick_Close() {
    MarketControl::instance->closeWindow(object());
}

} // namespace game
