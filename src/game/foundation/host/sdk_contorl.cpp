/*
 * Applies the game's own rules to adverts and sharing and pays out what the host reports. Offer
 * payouts arrive through `KVPlatform::FinishOffer`, while level unlocking is tied directly to a
 * host callback. Sharing is a routine that waits on `isPause` until `onFocus` clears it, then
 * judges by the time away whether to pay.
 */
#include "game/foundation/host/sdk_contorl.h"

#include "game/foundation/host/kv_platform.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/ui/reward_display.h"
#include "game/prelude.h"

namespace game {
namespace {

const Registered<SdkContorl> registered{"SdkContorl"};

/// A player who is back sooner than this cannot have shared anything.
constexpr TimeSpan shortestShare = TimeSpan::fromSeconds(6);
constexpr int shareGems = 5;
constexpr int offerIcons = 10;

void payShareReward() {
    // Only the display is optional; the gems are added and saved without it.
    if (RewardDisplay::instance)
        RewardDisplay::instance->setDate({{RewardKind::gems, shareGems}});
    GameBean::addPlayerGems(shareGems, false);
    GameBean::saveShareStateData();
    SdkContorl::shareRewarded.raise();
}

} // namespace

void SdkContorl::wake() {
    instance = this;
    Host::callback("onOpenLevel").add(onOpenLevel);
}

void SdkContorl::start() {
    KVPlatform::FinishOffer.add(getOffer);
}

void SdkContorl::onFocus(bool focused) {
    if (focused)
        isPause = false;
}

void SdkContorl::ShowInterstitial(std::string_view eventType) {
    if (FrameworkInit::isAdMode && !GuideManange::isDoGuide)
        KVPlatform::ShowInterstitial(eventType, false);
}

void SdkContorl::ShowNativeOnGameEnd(Vec2 tragetPos, int width, int height, std::string_view eventType) {
    const Vec2 centre = FrameworkInit::toHostPixels(tragetPos);
    // Moves from the centre to the top-left corner by half the size: centre x 500 with width 300
    // gives 350.
    KVPlatform::ShowNative(eventType, width, height, static_cast<int>(centre.x) - width / 2,
                           static_cast<int>(centre.y) - height / 2);
}

Routine SdkContorl::ShowShare() {
    const DateTime leftAt = DateTime::now();
    // Set before the host is called, so that a return of focus during the call isn't overwritten
    // and then waited for in vain.
    isPause = true;
    KVPlatform::ShowShare();
    while (isPause)
        co_await nextFrame();
    // An absence of exactly six seconds is still too short, and a player who has already shared
    // gets nothing more.
    if (DateTime::now() - leftAt <= shortestShare || GameBean::isShare)
        co_return;
    // Set before the wait, so that a second share routine resuming in the same frame finds it and
    // stops.
    GameBean::isShare = true;
    co_await endOfFrame();
    payShareReward();
}

void SdkContorl::getOffer(int coins) {
    // A payout that took money away could leave the purse below nothing.
    if (coins < 0)
        return;
    GameBean::addPlayerGolds(coins, true);
    if (RewardDisplay::instance)
        RewardDisplay::instance->setDate({{RewardKind::gold, coins, offerIcons}});
}

void SdkContorl::onOpenLevel(const std::string& info) {
    const std::vector<std::string> parts = split(trim(info), '_');
    // The first part is ignored, and text with too few parts or without two integers changes
    // nothing.
    if (parts.size() < 3)
        return;
    const auto restaurant = parseNumber<int>(parts[1]);
    const auto levels = parseNumber<int>(parts[2]);
    if (!restaurant || !levels)
        return;

    // Stopping at the first higher id relies on shops being in rising id order. With 3 and 5 as
    // the numbers, shops 0 and 1 open with all their levels, shop 2 with 5, and shop 3 ends the
    // loop.
    for (ShopBean& shop : GameBean::shopBeans) {
        if (shop.id >= *restaurant)
            break;
        shop.setShopState(ShopState::open);
        shop.setLevelOpenStar(shop.id + 1 == *restaurant ? *levels : shop.getLevelCount());
    }
    GuideManange::debugSetData();
    GameBean::saveGameData();
}

} // namespace game
