// The restaurants on the map: how they look, and what a tap on one does.

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/build_switches.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/lobby/upgrades/upgrade_rules.h"

#include <algorithm>

namespace game {
namespace {

/// Keeps a tap that was meant for the previous screen off the map.
constexpr float tapDelay = 0.5F;

// The release switches are separate from the player's progress. The lookup is by position, so the
// switches need an entry for each marker on the map.
bool isReleased(int chapter) {
    return BuildSwitches::isUnlockShop.at(chapter);
}

// The release switch is asked first and ends the test when it is off, so a saved state of open
// cannot make an unreleased restaurant look alive.
bool isInBusiness(int chapter) {
    return isReleased(chapter) && GameBean::getShopBean(chapter).isOpen();
}

// The map is refreshed often. Without the comparison each refresh would start the running clip
// again from its beginning.
void keepPlaying(Animator& animator, const std::string& clip) {
    if (animator.clip() != clip)
        animator.play(clip);
}

/// The centre of an object in the space of another.
Vec2 centreIn(const Object& space, const Object& object) {
    // The centre goes from the object's own space to the world, then through the inverse transform
    // into the other space. This makes centres comparable even if their objects have different
    // parents or scales.
    return space.worldTransform().inverse()(object.worldTransform()(object.rect().centre()));
}

} // namespace

void LobbyControl::describeMap(Schema& schema) {
    schema.field("scrollRect", scrollRect);
    schema.option("moveSpeed", moveSpeed);
    schema.field("sg_shopList", sg_shopList);
    schema.field("b_upgradeList", b_upgradeList);
    schema.handler("onClick_ShowShopInfor", this, &LobbyControl::onClick_ShowShopInfor);
    schema.handler("onClick_showComingSoon", this, &LobbyControl::onClick_showComingSoon);
    schema.handler("CenterOnItem", this, &LobbyControl::CenterOnItem);
}

void LobbyControl::initMap() {
    for (int chapter = 0; chapter < markerCount(); ++chapter) {
        styleMarker(chapter);
        showShopUpgradeButton(chapter);
    }
    setMapPoint();
    showLastOpenShopLight();
}

// Until the delay is over isClick stays as it was, and onClick_ShowShopInfor drops taps while it
// is false.
Routine LobbyControl::initClick() {
    co_await seconds(tapDelay);
    isClick = true;
}

void LobbyControl::onClick_ShowShopInfor(int chapter) {
    if (!isClick)
        return;
    if (!isReleased(chapter)) {
        onClick_showComingSoon();
        return;
    }
    // Must be stored before the panel opens: showBuyShop picks its texts and picture by this
    // value, and buyShop later buys the restaurant it names.
    GameBean::select_chapter = chapter;
    ShopBean& shop = GameBean::getShopBean(chapter);
    // This comes before the marker is styled and the state is read, so that a change it makes
    // shows on the map and decides between entering and the purchase panel.
    shop.offerWhenReached();
    styleMarker(chapter);
    showLastOpenShopLight();
    if (shop.isOpen())
        enterShop();
    else
        showBuyShop(shop.shopState);
    KVPlatform::HideIcon();
    MusicControl::playSound(SoundName::ui_click);
}

void LobbyControl::onClick_showComingSoon() {
    TipsManager::instance->showTipes(localized("请等待后续版本更新", "Coming soon"));
}

void LobbyControl::enterShop() {
    TipsManager::instance->showCloud();
    // In this code the flag means that a scroll position has been recorded: setMapPoint restores
    // the position when it is true, and otherwise leaves the map where it is.
    isFirstInLobby = true;
    vec_recordContentPoint = scrollRect->content().position();
}

void LobbyControl::styleMarker(int chapter) {
    Object& figure = sg_shopList.at(chapter)->object();
    figure.setGrey(!isInBusiness(chapter));
    // The effects are optional, so a marker without a child called "eff" is accepted. The first
    // child, used below, is required.
    if (Object* effects = figure.find("eff"))
        effects->setActive(isInBusiness(chapter));
    Object& trimmings = figure.child(0);
    // Follows the release and not the ownership. A released restaurant that is not yet open is
    // grey but keeps its trimmings; an unreleased one loses them too.
    trimmings.setActive(isReleased(chapter));
}

void LobbyControl::showLastOpenShopLight() {
    // Searches from the last marker backwards. With restaurants 0, 1 and 2 in business out of six,
    // it passes 5, 4 and 3 and stops at 2, which alone gets "idle2". With none in business it ends
    // at -1, which matches no marker, so all play "idle".
    int newest = markerCount() - 1;
    while (newest >= 0 && !isInBusiness(newest))
        --newest;
    for (int chapter = 0; chapter < markerCount(); ++chapter)
        keepPlaying(*sg_shopList.at(chapter), chapter == newest ? "idle2" : "idle");
}

void LobbyControl::showShopUpgradeButton(int chapter) {
    ShopBean& shop = GameBean::getShopBean(chapter);
    // For a closed restaurant the badge is left as it is, neither shown nor hidden.
    if (!shop.isOpen())
        return;
    Animator& badge = *b_upgradeList.at(chapter);
    badge.object().parent()->show();
    keepPlaying(badge, hasUpgradeWaiting(shop) ? "shengji" : "idle"); // "shengji" is "upgrade"
}

void LobbyControl::updateShopUpgradeState() {
    initSdjButton();
    for (int chapter = 0; chapter < markerCount(); ++chapter)
        showShopUpgradeButton(chapter);
}

void LobbyControl::setMapPoint() {
    if (isFirstInLobby)
        scrollRect->content().setPosition(vec_recordContentPoint);
}

void LobbyControl::CenterOnItem(const Handle<Object>& target) {
    const Object& window = scrollRect->object();
    Object& content = scrollRect->content();
    const Vec2 item = centreIn(window, *target);
    const Vec2 middle = window.rect().centre();
    Log::info("Item Anchor Pos In Scroll: ({}, {})", item.x, item.y);
    Log::info("Target Anchor Pos In Scroll: ({}, {})", middle.x, middle.y);

    // The content must go on covering the window.
    const Vec2 slack = (content.size() - window.size()) / 2;
    // Offsets are measured from the window's middle to the content's centre. Moving the content by
    // the distance from the item to the middle brings the item there.
    const Vec2 current = centreIn(window, content) - middle;
    const Vec2 wanted = current + middle - item;
    // The content must be at least as large as the window for these limits to make sense. A
    // content 2000 wide in a window of 800 has a slack of 600: from a current offset of 0, an item
    // 500 to the right gives -500, which is allowed, while one 900 to the right gives -900 and is
    // held at -600, short of the middle.
    const Vec2 reachable{std::max(-slack.x, std::min(wanted.x, slack.x)),
                         std::max(-slack.y, std::min(wanted.y, slack.y))};
    // Left over motion from a swipe would otherwise work against the tween.
    scrollRect->stopMoving();
    // Only the difference of the offsets is added, because they are in the window's space while
    // the position is the content's own.
    Tween::move(content, content.position() + reachable - current, moveSpeed);
}

} // namespace game
